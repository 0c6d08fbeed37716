#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/names.hpp"
#include "platform/runtime/value.hpp"

namespace vostrel {

enum class FieldType : char { text = 'C', number = 'N', date = 'D', logical = 'L', memo = 'M' };

struct Field {
    std::string name;
    FieldType type;
    int width;  ///< of a number: with its sign, point and decimals
    int decimals = 0;

    /// What the field holds in a new record.
    Value blank() const;

    /// The value as the field keeps it: a number rounded, a text without trailing blanks, NIL blank.
    /// Raises an error when it is of another type or too wide.
    Value fitted(const Value& value) const;
};

/// The fields of a table, in their order.
class Layout {
public:
    Layout() = default;
    explicit Layout(std::vector<Field> fields);

    std::optional<std::size_t> find(std::string_view name) const;

    const Field& operator[](std::size_t index) const { return fields_[index]; }
    std::size_t size() const { return fields_.size(); }
    auto begin() const { return fields_.begin(); }
    auto end() const { return fields_.end(); }

private:
    std::vector<Field> fields_;
    NameMap<std::size_t> indexes_;
};

}  // namespace vostrel
