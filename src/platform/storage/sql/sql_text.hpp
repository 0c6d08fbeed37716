#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/runtime/value.hpp"
#include "platform/storage/table_definition.hpp"

// SQL texts as the rules write them. What stands in quotes, brackets or a comment is left alone.
namespace vostrel::sql {

/// A SELECT in SQLite's dialect: {n} becomes a parameter, and "TOP n" a LIMIT.
/// Raises an error for any other kind of statement.
std::string translateSelect(std::string_view text);

/// The same text, comparing the text fields of the tables that it names without their trailing blanks, also
/// where another program made their columns without that collation.
std::string ignoringTrailingBlanks(std::string_view text, std::span<const TableDefinition> definitions);

/// Each {n} replaced by a literal of the n-th value.
std::string withLiterals(std::string_view text, std::span<const Value> values);

/// The value for {n}; raises an error when there is none.
const Value& placeholderValue(int number, std::span<const Value> values);

}  // namespace vostrel::sql
