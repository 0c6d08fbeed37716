/*
 * Implements the live row over a shared cursor and the lookups of the detached one. Reads and
 * writes turn a field name into an index through indexOf, which raises an error for no table or an
 * unknown field. Writes pass through cursorOnRecord and changes before the cursor gets them.
 */
#include "platform/runtime/row.hpp"

namespace vostrel {

bool RowView::holds(std::string_view field) const {
    return cursor_ && cursor_->layout().find(field);
}

Value RowView::stored(std::string_view field) const {
    // Must come first: it raises the error when there is no cursor, so the next line can use
    // cursor_.
    const std::size_t index = indexOf(field);
    return cursor_->atEnd() ? cursor_->layout()[index].blank() : cursor_->read(index);
}

void RowView::set(std::string_view field, Value value) const {
    set({{std::string(field), std::move(value)}});
}

void RowView::set(const std::vector<FieldValue>& values) const {
    // The record is checked before the values, and all values before the write, so an unknown
    // field in the list stops the write as a whole.
    cursorOnRecord().write(changes(values));
}

int RowView::recordNumber() const {
    if (!cursor_)
        return 0;
    // At the end of a table whose last record is 10 this gives 11.
    return cursor_->atEnd() ? cursor_->lastRecord() + 1 : cursor_->recordNumber();
}

Cursor& RowView::cursor() const {
    if (!cursor_)
        throw RuntimeError("no table is open");
    return *cursor_;
}

Cursor& RowView::cursorOnRecord() const {
    if (cursor().atEnd())
        throw RuntimeError("the table " + std::string(cursor_->tableName()) + " is on no record");
    return *cursor_;
}

std::vector<Change> RowView::changes(const std::vector<FieldValue>& values) const {
    std::vector<Change> checked;
    checked.reserve(values.size());
    for (const FieldValue& given : values) {
        const std::size_t index = indexOf(given.field);
        checked.push_back({index, cursor_->layout()[index].fitted(given.value)});
    }
    return checked;
}

std::size_t RowView::indexOf(std::string_view field) const {
    if (!cursor_)
        throw RuntimeError("no table is open for the field " + std::string(field));
    // The optional itself is tested, not the index, so the first field, at 0, counts as found.
    if (const auto index = cursor_->layout().find(field))
        return *index;
    throw RuntimeError("the table " + std::string(cursor_->tableName()) + " has no field " + std::string(field));
}

const Field& RowView::fieldOf(std::string_view field) const {
    const std::size_t index = indexOf(field);
    return cursor_->layout()[index];
}

RowValues RowView::values() const {
    if (!cursor_)
        return {};
    const Layout& layout = cursor_->layout();
    std::vector<Value> values;
    values.reserve(layout.size());
    // At the end the cursor is not read; each field gives its blank, as stored does.
    for (std::size_t index = 0; index < layout.size(); ++index)
        values.push_back(cursor_->atEnd() ? layout[index].blank() : cursor_->read(index));
    // The name and layout are copied along with the values, so the result can be read after the
    // cursor moves or goes.
    return {std::string(cursor_->tableName()), layout, std::move(values), recordNumber()};
}

std::string_view RowView::tableName() const {
    return cursor_ ? cursor_->tableName() : std::string_view();
}

std::size_t RowValues::indexOf(std::string_view field) const {
    // An empty table name marks values taken where no table was open.
    if (table_.empty())
        throw RuntimeError("no table is open for the field " + std::string(field));
    if (const auto index = layout_.find(field))
        return *index;
    throw RuntimeError("the table " + table_ + " has no field " + std::string(field));
}

void throwNotOf(std::string_view field, std::string_view table, Value::Type type) {
    throw RuntimeError("the field " + std::string(field) + " of the table " + std::string(table) + " is not " +
                       describe(type));
}

}  // namespace vostrel
