#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/runtime/fields.hpp"

// How values are kept in columns.
namespace vostrel::sql {

/// A value as SQLite holds it. It does not own its bytes.
struct Cell {
    enum class Kind : char { null, integer, real, text, blob };

    Kind kind = Kind::null;
    std::int64_t integer = 0;
    double real = 0;
    std::string_view bytes = {};
};

/// A date is a "YYYY-MM-DD" text and a logical 0 or 1. A number is an INTEGER or a REAL when that gives it back
/// exactly, as it does up to 15 digits; else it is a BLOB of its digits, which SQL can test for equality only.
/// `bytes` keeps the cell's bytes, where the value does not.
Cell encode(const Value& value, std::string& bytes);

/// The value of a field, whichever program wrote the cell; none when a number field holds no number, or a date
/// field no day of the calendar.
std::optional<Value> decode(const Cell& cell, const Field& field);

/// The cell as an error shows it: a text in quotes.
std::string shown(const Cell& cell);

/// The field for a column that no definition has. Its values are read as they are stored.
Field undefinedField(std::string name, bool holdsText);

/// SQL's literal for the cell that `encode` makes.
std::string sqlLiteral(const Value& value);

}  // namespace vostrel::sql
