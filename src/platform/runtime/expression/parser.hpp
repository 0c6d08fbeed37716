#pragma once

#include <string_view>

#include "platform/runtime/expression/node.hpp"

namespace vostrel::expression {

/// The greatest height of a tree: brackets within brackets, or operators in a row.
/// Trees are parsed, evaluated and destroyed by recursion, which this keeps within the stack.
constexpr int maxNesting = 256;

/// Raises an error unless the text is exactly one expression.
Tree parse(std::string_view text);

}  // namespace vostrel::expression
