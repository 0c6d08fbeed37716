#pragma once

#include <string_view>

#include "platform/runtime/value.hpp"

namespace vostrel::expression {

/// From the loosest binding to the tightest.
enum class Precedence { assignment, disjunction, conjunction, negation, comparison, sum, product, sign };

/// An operator that needs the values of both its operands.
struct BinaryOperator {
    std::string_view symbol;
    Precedence precedence;
    /// Raises a TypeMismatch for operands that it does not take.
    Value (*apply)(const Value& a, const Value& b);
};

/// Null when the symbol is no such operator.
const BinaryOperator* findBinaryOperator(std::string_view symbol);

}  // namespace vostrel::expression
