#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/storage/table.hpp"
#include "platform/storage/table_definition.hpp"

namespace vostrel {

namespace sql {
class Catalog;
}

/// A firm's SQLite database.
class SqlDatabase {
public:
    /// Opens the database at a native path, making the file when it is missing.
    /// `definitions`, which must outlive it, give the columns their types and widths.
    SqlDatabase(const std::string& path, std::span<const TableDefinition> definitions);
    SqlDatabase(const SqlDatabase&) = delete;
    SqlDatabase& operator=(const SqlDatabase&) = delete;

    /// Makes the tables that are missing, each with `ID` and an index for each key.
    void createTables(std::span<const TableDefinition> tables);

    /// Null when the database has no such table. With a year, it shows that year's rows alone and gives an
    /// appended row that year; going to a record number still reaches any row. The definition must outlive
    /// the table, though not its cursors.
    std::shared_ptr<Table> table(const TableDefinition& definition, std::optional<int> year);

    /// The rows of one SELECT, in its order and read-only; null when there is none. {1}, {2}... are bound to
    /// the values. A row's record number is its `ID`, where the result has that column.
    std::unique_ptr<Cursor> select(std::string_view text, std::span<const Value> values);

private:
    std::shared_ptr<sql::Catalog> catalog_;
};

/// The SQL text with each {n} replaced by a literal of the n-th value, which no value can break out of.
std::string withSqlLiterals(std::string_view text, std::span<const Value> values);

}  // namespace vostrel
