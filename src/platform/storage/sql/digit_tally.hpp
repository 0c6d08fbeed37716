#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// How often each digit occurs in a text, as one number. Texts with the same digits have the same tally, so an
// index on it leaves few rows for DIGITS() to tell apart. An index on DIGITS() itself would stop every program
// that lacks the function from writing to the table.
namespace vostrel::sql {

std::int64_t digitTally(std::string_view text);

/// The same number for a column, by SQLite's own functions alone. NULL counts as the empty text.
std::string digitTallyOf(std::string_view column);

}  // namespace vostrel::sql
