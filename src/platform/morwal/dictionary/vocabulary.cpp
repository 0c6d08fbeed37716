/*
 * Turns the short words of the table declarations into field, key and table definitions. Each
 * field word fixes a type and a width through field() or fraction() and returns a Fields with one
 * field; braces join such groups into a flat list, and shared() or perYear() makes a layout of it.
 * Widths count characters, so a sign and a decimal point need room too.
 */
#include "platform/morwal/dictionary/vocabulary.hpp"

#include "platform/runtime/text.hpp"

namespace vostrel::tables {
namespace {

Fields field(std::string_view name, FieldType type, int width, int decimals = 0) {
    return Fields(Field{std::string(name), type, width, decimals});
}

// An amount, with 12 whole digits and 2 decimals, is 12 + 2 + 2 = 16 wide, just enough for
// -123456789012.34.
Fields fraction(std::string_view name, int wholeDigits, int decimals) {
    constexpr int signAndPoint = 2;
    return field(name, FieldType::number, wholeDigits + signAndPoint + decimals, decimals);
}

}  // namespace

Fields::Fields(std::initializer_list<Fields> groups) {
    for (const Fields& group : groups)
        *this += group;
}

// `more` must be another object, because a vector cannot insert a range of its own elements.
Fields& Fields::operator+=(const Fields& more) {
    fields_.insert(fields_.end(), more.fields_.begin(), more.fields_.end());
    return *this;
}

Fields text(std::string_view name, int width) {
    return field(name, FieldType::text, width);
}

Fields memo(std::string_view name) {
    return field(name, FieldType::memo, 10);
}

Fields date(std::string_view name) {
    return field(name, FieldType::date, 8);
}

Fields logical(std::string_view name) {
    return field(name, FieldType::logical, 1);
}

// One digit gives a width of 2, which the -1 of `ILOSC_PR` in the default rows fills exactly.
Fields whole(std::string_view name, int digits) {
    return field(name, FieldType::number, digits + 1);
}

Fields year(std::string_view name) {
    return field(name, FieldType::number, 4);
}

Fields month(std::string_view name) {
    return field(name, FieldType::number, 2);
}

Fields amount(std::string_view name) {
    return fraction(name, 12, 2);
}

Fields price(std::string_view name) {
    return fraction(name, 11, 6);
}

Fields quantity(std::string_view name) {
    return fraction(name, 11, 6);
}

Fields percent(std::string_view name) {
    return fraction(name, 3, 2);
}

Fields factor(std::string_view name) {
    return fraction(name, 3, 4);
}

Fields exchangeRate(std::string_view name) {
    return fraction(name, 7, 6);
}

Fields publishedRate(std::string_view name) {
    return fraction(name, 7, 8);
}

Fields each(FieldKind kind, std::initializer_list<std::string_view> names) {
    Fields fields;
    for (const std::string_view name : names)
        fields += kind(name);
    return fields;
}

Fields series(FieldKind kind, std::string_view pattern, int first, int last) {
    Fields fields;
    for (int number = first; number <= last; ++number) {
        const std::string digits = std::to_string(number);
        // "##" has to go first: for 3, `GTU_##` becomes `GTU_03`, whereas replacing "#" first
        // would give `GTU_33`.
        fields += kind(replaceAll(replaceAll(pattern, "##", padLeft(digits, 2, '0')), "#", digits));
    }
    return fields;
}

Key by(std::initializer_list<std::string> fields) {
    return {fields};
}

Key byDigitsOf(const std::string& field) {
    return {.fields = {field}, .byDigits = true};
}

Key order(int number, std::initializer_list<std::string> fields, std::initializer_list<std::string> sortedBy) {
    return {fields, number, sortedBy};
}

TableDefinition shared(std::string_view name, const Fields& fields, std::vector<Key> keys) {
    return {std::string(name), TableDefinition::Scope::shared, fields.layout(), std::move(keys)};
}

// Callers leave `ROK` out of `fields`; with it there, the layout would be given the field twice.
TableDefinition perYear(std::string_view name, const Fields& fields, std::vector<Key> keys) {
    return {std::string(name), TableDefinition::Scope::perYear, Fields{year("ROK"), fields}.layout(), std::move(keys)};
}

}  // namespace vostrel::tables
