/*
 * The constructor parses the text once into a tree, evaluation walks that tree anew each time, and
 * the free function does both for one use.
 */
#include "platform/runtime/expression.hpp"

#include "platform/runtime/expression/evaluator.hpp"
#include "platform/runtime/expression/parser.hpp"

namespace vostrel {

Expression::Expression(std::string_view text) : root_(expression::parse(text)) {}

Value Expression::evaluate() const {
    return expression::valueOf(root_);
}

bool Expression::isAssignment() const {
    return root_->kind == expression::Node::Kind::assignment;
}

Value evaluate(std::string_view text) {
    return Expression(text).evaluate();
}

}  // namespace vostrel
