#pragma once

#include <string_view>

#include "platform/runtime/expression/frame.hpp"
#include "platform/runtime/row.hpp"

namespace vostrel::expression {

/// What a name stands for: a block's parameter, else a field of the current record, else a variable.
///
/// That is settled when the place is made, so a call that opens a table in between does not turn a
/// variable into a field.
class Place {
public:
    /// `frame` is null outside any block.
    Place(std::string_view name, Frame* frame);

    bool isField() const { return row_.has(name_); }
    bool exists() const;

    /// Raises an error for an unknown name.
    Value read() const;
    /// Makes a variable of an unknown name.
    void write(Value value) const;

private:
    std::string_view name_;
    Value* parameter_;
    RowView row_;  // without fields when the name is a parameter's
};

}  // namespace vostrel::expression
