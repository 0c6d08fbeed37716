// The functions that belong to the language. `IIf` is not among them: it evaluates only one of its values.

#include "platform/runtime/clock.hpp"
#include "platform/runtime/module.hpp"
#include "platform/runtime/number_text.hpp"
#include "platform/runtime/text.hpp"

namespace vostrel::expression {
namespace {

/// A negative start counts from the end.
std::string subStr(std::string_view text, int start, std::optional<int> count) {
    const int from = start < 0 ? length(text) + start + 1 : start;
    return count ? substring(text, from, *count) : substring(text, from);
}

int len(const Value& value) {
    if (!value.isText() && !value.isArray())
        throw RuntimeError("Len: argument 1 must be a text or an array");
    return value.isText() ? length(value.text()) : static_cast<int>(value.array().size());
}

/// With a width and no decimals the number is written whole. Without a width it gets ten places before
/// the point, and the decimals that it carries.
template <std::string (*Write)(const Decimal&, int, int)>
std::string written(const Decimal& number, std::optional<int> width, std::optional<int> decimals) {
    if (width)
        return Write(number, *width, decimals.value_or(0));
    constexpr int wholePlaces = 10;
    const int shown = number.rounded(decimals.value_or(number.decimals())).decimals();
    return Write(number, wholePlaces + (shown > 0 ? shown + 1 : 0), shown);
}

const Module exports([](Module& m) {
    m.function("AllTrim", trim);
    m.function("Trim", trimRight);
    m.function("Upper", upper);
    m.function("Lower", lower);
    m.function("Left", left);
    m.function("Right", right);
    m.function("SubStr", subStr);
    m.function("Len", len);
    m.function("Empty", [](const Value& value) { return value.empty(); });
    m.function("Str", written<rightAligned>);
    m.function("StrZero", written<zeroPadded>);
    m.function("Val", leadingNumber);
    m.function("Date", today);
    m.function("Year", [](Date date) { return date.year(); });
    m.function("Month", [](Date date) { return date.month(); });
    m.function("Day", [](Date date) { return date.day(); });
    m.function("StoD", Date::fromDigits);
    m.function("DtoS", [](Date date) { return date.toDigits(); });
    m.function("DtoC", [](Date date) { return date.toString(); });
    m.function("Eval", [](const Block& block, Arguments arguments) { return block.call(arguments); });
});

}  // namespace
}  // namespace vostrel::expression
