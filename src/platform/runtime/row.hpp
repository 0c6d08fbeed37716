#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/cursor.hpp"

namespace vostrel {

struct FieldValue {
    std::string field;
    Value value;
};

/// The current record of a work area, whichever that is when it is asked. Fields go by name; one that the
/// table lacks raises an error. Past the last record every field is blank.
class Row {
public:
    /// The row of an area where no table is open: it has no fields.
    Row() = default;
    explicit Row(std::shared_ptr<Cursor> cursor) : cursor_(std::move(cursor)) {}

    bool has(std::string_view field) const;

    /// As it is stored, a text with its trailing blanks. SQL's NULL is NIL.
    Value value(std::string_view field) const;
    bool empty(std::string_view field) const { return value(field).empty(); }

    /// Typed reads, which take NULL as blank.
    std::string text(std::string_view field) const;
    Decimal number(std::string_view field) const;
    int integer(std::string_view field) const;
    Date date(std::string_view field) const;
    bool logical(std::string_view field) const;
    /// A text without blanks at either end.
    std::string trimmed(std::string_view field) const;

    /// Typed reads of a field that a table may lack: they then answer the empty value.
    std::string optionalText(std::string_view field) const { return has(field) ? text(field) : ""; }
    Decimal optionalNumber(std::string_view field) const { return has(field) ? number(field) : 0; }
    int optionalInteger(std::string_view field) const { return has(field) ? integer(field) : 0; }
    bool optionalLogical(std::string_view field) const { return has(field) && logical(field); }

    /// Writes at once, locking the record for the write if need be. Several fields are written all or none.
    void set(std::string_view field, Value value) const;
    void set(const std::vector<FieldValue>& values) const;

    bool atEnd() const { return !cursor_ || cursor_->atEnd(); }
    /// One more than the last record at the end; 0 where no table is open.
    int recordNumber() const;

    /// Raises an error where no table is open.
    Cursor& cursor() const;
    /// Also raises one at the end.
    Cursor& cursorOnRecord() const;
    /// The values checked against the table's fields, as a cursor takes them.
    std::vector<Change> changes(const std::vector<FieldValue>& values) const;

    /// Whether both are of one work area.
    bool operator==(const Row&) const = default;

private:
    std::size_t indexOf(std::string_view field) const;
    Value typed(std::string_view field, Value::Type type) const;

    std::shared_ptr<Cursor> cursor_;
};

}  // namespace vostrel
