/*
 * Gives table fields their blank values, brings values into the form that a field keeps, and finds
 * fields by name.
 */
#include "platform/runtime/fields.hpp"

#include "platform/runtime/text.hpp"

namespace vostrel {

Value Field::blank() const {
    switch (type) {
        case FieldType::text: return padRight("", width);
        // Zero with the field's decimals.
        case FieldType::number: return Decimal().rounded(decimals);
        case FieldType::date: return Date();
        case FieldType::logical: return false;
        // A memo has no width to fill, so its blank is the empty text below.
        case FieldType::memo: break;
    }
    return "";
}

Value Field::fitted(const Value& value) const {
    // `blank` gives a value of the field's own type and not NIL, so this recurses once.
    if (value.isNil())
        return fitted(blank());
    // `needed` is the length that counts against the width. With 2 decimals 123.456 becomes
    // 123.46, which needs 6 places and is refused by a width of 5.
    const auto within = [&](const Value& kept, int needed) {
        if (needed > width)
            throw RuntimeError(literal(value) + " does not fit the field " + name);
        return kept;
    };
    try {
        switch (type) {
            case FieldType::text: return within(trimRight(value.text()), length(withoutTrailingBlanks(value.text())));
            case FieldType::number: {
                const Decimal rounded = value.number().rounded(decimals);
                return within(rounded, length(rounded.toString()));
            }
            case FieldType::date: return value.date();
            case FieldType::logical: return value.logical();
            case FieldType::memo: break;
        }
        return value.text();
    } catch (const TypeMismatch& mismatch) {
        // Raised again because the mismatch itself does not know which field was meant.
        throw RuntimeError("the field " + name + " takes " + mismatch.expected());
    }
}

Layout::Layout(std::vector<Field> fields) : fields_(std::move(fields)) {
    // `emplace` keeps the entry that is there, so of two fields with the same name `find` gives
    // the first.
    for (std::size_t index = 0; index < fields_.size(); ++index)
        indexes_.emplace(fields_[index].name, index);
}

std::optional<std::size_t> Layout::find(std::string_view name) const {
    const auto found = indexes_.find(name);
    return found != indexes_.end() ? std::optional(found->second) : std::nullopt;
}

}  // namespace vostrel
