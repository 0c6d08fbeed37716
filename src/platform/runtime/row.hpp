#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/cursor.hpp"
#include "platform/runtime/text.hpp"

namespace vostrel {

struct FieldValue {
    std::string field;
    Value value;
};

// Two kinds of row, with one way of reading fields:
// - `RowView` is a live view of whatever record its work area's cursor stands on: it follows the cursor, shows each
//   write at once, and is the one that writes. Use it to read or change the record in hand.
// - `RowValues` is the fields of one record as they were when they were taken: a write, a deletion or a move of
//   the cursor leaves it as it was. Take one (`RowView::values()`) where what a record held is needed after it changes.

class RowValues;

/// Raises the error of a typed read of a field that holds another type.
[[noreturn]] void throwNotOf(std::string_view field, std::string_view table, Value::Type type);

/// The reads that both kinds of row share, written once. `Derived` gives `holds`, `stored` and `fieldOf` (the
/// field's definition), the last two raising an error for a field that the table lacks, and `tableName`.
template <typename Derived>
class RowReads {
public:
    bool has(std::string_view field) const { return self().holds(field); }

    /// As it is stored, a text with its trailing blanks. SQL's NULL is NIL.
    decltype(auto) value(std::string_view field) const { return self().stored(field); }
    bool empty(std::string_view field) const { return self().value(field).empty(); }

    /// Typed reads, which take NULL as blank.
    std::string text(std::string_view field) const { return typed(field, Value::Type::text).takeText(); }
    Decimal number(std::string_view field) const { return typed(field, Value::Type::number).number(); }
    int integer(std::string_view field) const { return number(field).toInt(); }
    Date date(std::string_view field) const { return typed(field, Value::Type::date).date(); }
    bool logical(std::string_view field) const { return typed(field, Value::Type::logical).logical(); }
    /// A text without blanks at either end.
    std::string trimmed(std::string_view field) const { return trim(text(field)); }

    /// Typed reads of a field that a table may lack: they then answer the empty value.
    std::string optionalText(std::string_view field) const { return self().has(field) ? text(field) : ""; }
    Decimal optionalNumber(std::string_view field) const { return self().has(field) ? number(field) : 0; }
    int optionalInteger(std::string_view field) const { return self().has(field) ? integer(field) : 0; }
    bool optionalLogical(std::string_view field) const { return self().has(field) && logical(field); }

private:
    const Derived& self() const { return static_cast<const Derived&>(*this); }

    Value typed(std::string_view field, Value::Type type) const {
        Value stored = self().value(field);
        if (stored.isNil())
            stored = self().fieldOf(field).blank();
        if (stored.type() != type)
            throwNotOf(field, self().tableName(), type);
        return stored;
    }
};

/// The current record of a work area, whichever that is when it is asked. Fields go by name; one that the
/// table lacks raises an error. Past the last record every field is blank.
class RowView : public RowReads<RowView> {
public:
    /// The row of an area where no table is open: it has no fields.
    RowView() = default;
    explicit RowView(std::shared_ptr<Cursor> cursor) : cursor_(std::move(cursor)) {}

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

    /// Its fields as they are now, to be read after the record has changed.
    RowValues values() const;
    /// The table that is open in the area; none where no table is open.
    std::string_view tableName() const;

    /// Whether both are of one work area.
    bool operator==(const RowView& other) const { return cursor_ == other.cursor_; }

private:
    friend RowReads<RowView>;
    bool holds(std::string_view field) const;
    Value stored(std::string_view field) const;
    const Field& fieldOf(std::string_view field) const;
    std::size_t indexOf(std::string_view field) const;

    std::shared_ptr<Cursor> cursor_;
};

/// The fields of one record as they were when taken from its row, with its table's name and its record number.
/// Nothing that happens to the record or the cursor afterwards changes them. Read only.
class RowValues : public RowReads<RowValues> {
public:
    /// Of no table: it has no fields.
    RowValues() = default;
    RowValues(std::string table, Layout layout, std::vector<Value> values, int recordNumber)
        : table_(std::move(table)),
          layout_(std::move(layout)),
          values_(std::move(values)),
          recordNumber_(recordNumber) {}

    std::string_view tableName() const { return table_; }
    /// As the row answered it when the values were taken.
    int recordNumber() const { return recordNumber_; }

private:
    friend RowReads<RowValues>;
    bool holds(std::string_view field) const { return layout_.find(field).has_value(); }
    const Value& stored(std::string_view field) const { return values_[indexOf(field)]; }
    const Field& fieldOf(std::string_view field) const { return layout_[indexOf(field)]; }
    std::size_t indexOf(std::string_view field) const;

    std::string table_;
    Layout layout_;
    std::vector<Value> values_;
    int recordNumber_ = 0;
};

}  // namespace vostrel
