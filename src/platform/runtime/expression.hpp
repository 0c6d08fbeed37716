#pragma once

#include <memory>
#include <string_view>

#include "platform/runtime/value.hpp"

namespace vostrel {

namespace expression {
struct Node;
}

/// A text of the expression language, parsed once and evaluated any number of times.
///
/// It reaches the fields of the current record, variables and whatever is published, and nothing else.
class Expression {
public:
    /// Raises an error when the text is no expression, or is nested too deeply.
    explicit Expression(std::string_view text);

    /// Names are looked up anew each time, so the value follows the current record.
    Value evaluate() const;

    /// Whether the outermost operator is `:=`.
    bool isAssignment() const;

private:
    std::shared_ptr<const expression::Node> root_;
};

/// The value of a text that is needed once.
Value evaluate(std::string_view text);

}  // namespace vostrel
