/*
 * Holds the binary operators as one table of symbol, precedence and function. The parser looks a
 * symbol up with `findBinaryOperator` and keeps the pointer in the node, through which the
 * operator can later be applied to two finished values. In arithmetic and ordering the type of the
 * operands, the left one first, picks the calculation.
 */
#include "platform/runtime/expression/operators.hpp"

#include <algorithm>
#include <array>
#include <compare>

#include "platform/runtime/text.hpp"

namespace vostrel::expression {
namespace {

using Operand = const Value&;

Value add(Operand a, Operand b) {
    if (a.isText()) {
        // The joint size is checked before the joined text is built.
        checkTextLength(a.text().size() + b.text().size());
        return a.text() + b.text();
    }
    if (a.isDate())
        return a.date() + b.integer();
    // A date may stand on either side of `+`, so `1 + date` gives the same as `date + 1`.
    if (b.isDate())
        return b.date() + a.integer();
    return a.number() + b.number();
}

Value subtract(Operand a, Operand b) {
    if (!a.isDate())
        return a.number() - b.number();
    // A date less a date and a date less an integer have different types; wrapping both in `Value`
    // gives the conditional a single one.
    return b.isDate() ? Value(a.date() - b.date()) : Value(a.date() - b.integer());
}

/// Anything may be compared with NIL; any other mixture of types is a mistake in the expression.
bool exactlyEqual(Operand a, Operand b) {
    if (a.type() != b.type() && !a.isNil() && !b.isNil())
        throw TypeMismatch(describe(a.type()), describe(b.type()));
    return a == b;
}

// `=` and `==` differ for two texts alone. Every other pair goes through `exactlyEqual`, so a text
// against a number raises an error under both.
bool equal(Operand a, Operand b) {
    return a.isText() && b.isText() ? sameText(a.text(), b.text()) : exactlyEqual(a, b);
}

Value unequal(Operand a, Operand b) {
    return !equal(a, b);
}

/// Agrees with `equal`: trailing blanks do not count.
std::weak_ordering order(Operand a, Operand b) {
    // The left operand's type decides how both are read. Types without a case of their own are
    // read as numbers.
    switch (a.type()) {
        case Value::Type::text: return withoutTrailingBlanks(a.text()) <=> withoutTrailingBlanks(b.text());
        case Value::Type::date: return a.date() <=> b.date();
        case Value::Type::logical: return a.logical() <=> b.logical();
        default: return a.number() <=> b.number();
    }
}

using enum Precedence;

// `$` asks whether the left text occurs in the right one. `.AND.`, `.OR.` and `:=` are absent,
// since the parser gives them node kinds of their own.
constexpr auto operators = std::to_array<BinaryOperator>({
    {"=", comparison, [](Operand a, Operand b) -> Value { return equal(a, b); }},
    {"==", comparison, [](Operand a, Operand b) -> Value { return exactlyEqual(a, b); }},
    {"#", comparison, unequal},
    {"!=", comparison, unequal},
    {"<>", comparison, unequal},
    {"<", comparison, [](Operand a, Operand b) -> Value { return std::is_lt(order(a, b)); }},
    {"<=", comparison, [](Operand a, Operand b) -> Value { return std::is_lteq(order(a, b)); }},
    {">", comparison, [](Operand a, Operand b) -> Value { return std::is_gt(order(a, b)); }},
    {">=", comparison, [](Operand a, Operand b) -> Value { return std::is_gteq(order(a, b)); }},
    {"$", comparison, [](Operand a, Operand b) -> Value { return occursIn(a.text(), b.text()); }},
    {"+", sum, add},
    {"-", sum, subtract},
    {"*", product, [](Operand a, Operand b) -> Value { return a.number() * b.number(); }},
    {"/", product, [](Operand a, Operand b) -> Value { return a.number() / b.number(); }},
    {"%", product, [](Operand a, Operand b) -> Value { return a.number() % b.number(); }},
});

}  // namespace

// The result points into the table, which lasts as long as the program, so nodes can keep it
// without owning it. The empty spelling of the end token matches no entry.
const BinaryOperator* findBinaryOperator(std::string_view symbol) {
    const auto* const found = std::ranges::find(operators, symbol, &BinaryOperator::symbol);
    return found != operators.end() ? found : nullptr;
}

}  // namespace vostrel::expression
