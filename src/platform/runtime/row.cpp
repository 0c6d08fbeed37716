#include "platform/runtime/row.hpp"

#include "platform/runtime/text.hpp"

namespace vostrel {

bool Row::has(std::string_view field) const {
    return cursor_ && cursor_->layout().find(field);
}

Value Row::value(std::string_view field) const {
    const std::size_t index = indexOf(field);
    return cursor_->atEnd() ? cursor_->layout()[index].blank() : cursor_->read(index);
}

std::string Row::text(std::string_view field) const {
    return typed(field, Value::Type::text).takeText();
}

Decimal Row::number(std::string_view field) const {
    return typed(field, Value::Type::number).number();
}

int Row::integer(std::string_view field) const {
    return number(field).toInt();
}

Date Row::date(std::string_view field) const {
    return typed(field, Value::Type::date).date();
}

bool Row::logical(std::string_view field) const {
    return typed(field, Value::Type::logical).logical();
}

std::string Row::trimmed(std::string_view field) const {
    return trim(text(field));
}

void Row::set(std::string_view field, Value value) const {
    set({{std::string(field), std::move(value)}});
}

void Row::set(const std::vector<FieldValue>& values) const {
    cursorOnRecord().write(changes(values));
}

int Row::recordNumber() const {
    if (!cursor_)
        return 0;
    return cursor_->atEnd() ? cursor_->lastRecord() + 1 : cursor_->recordNumber();
}

Cursor& Row::cursor() const {
    if (!cursor_)
        throw RuntimeError("no table is open");
    return *cursor_;
}

Cursor& Row::cursorOnRecord() const {
    if (cursor().atEnd())
        throw RuntimeError("the table " + std::string(cursor_->tableName()) + " is on no record");
    return *cursor_;
}

std::vector<Change> Row::changes(const std::vector<FieldValue>& values) const {
    std::vector<Change> checked;
    checked.reserve(values.size());
    for (const FieldValue& given : values) {
        const std::size_t index = indexOf(given.field);
        checked.push_back({index, cursor_->layout()[index].fitted(given.value)});
    }
    return checked;
}

std::size_t Row::indexOf(std::string_view field) const {
    if (!cursor_)
        throw RuntimeError("no table is open for the field " + std::string(field));
    if (const auto index = cursor_->layout().find(field))
        return *index;
    throw RuntimeError("the table " + std::string(cursor_->tableName()) + " has no field " + std::string(field));
}

Value Row::typed(std::string_view field, Value::Type type) const {
    Value stored = value(field);
    if (stored.isNil())
        stored = cursor_->layout()[indexOf(field)].blank();
    if (stored.type() != type)
        throw RuntimeError("the field " + std::string(field) + " of the table " + std::string(cursor_->tableName()) +
                           " is not " + describe(type));
    return stored;
}

}  // namespace vostrel
