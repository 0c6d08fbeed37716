/*
 * Turns the keys of a table definition into SQLite indexes and writes a row of estimates into
 * sqlite_stat1 for each. createIndexes has columnsFor choose the columns, then createIndex builds
 * and runs the SQL. SQLite's planner does not heed rows written there until they are loaded, so
 * loadEstimates has work both before the indexes, to have the table, and after them, to take in
 * the new rows.
 */
#include "platform/storage/sql/indexes.hpp"

#include <string>
#include <vector>

#include "platform/runtime/text.hpp"
#include "platform/storage/sql/digit_tally.hpp"
#include "platform/storage/sql/schema.hpp"

namespace vostrel::sql {
namespace {

constexpr int rowsInTable = 100'000;
constexpr int rowsInYear = 20'000;
constexpr int rowsWithPartOfKey = 2'000;
constexpr int rowsWithKeyOfOneField = 60;

struct IndexColumn {
    std::string name;
    int rowsFound;       ///< when it and the columns before it are given
    bool tally = false;  ///< of the column's digits, in place of its value
};

/// The year comes last, so that the index serves queries with a year and without one.
std::vector<IndexColumn> columnsFor(const Key& key, const TableDefinition& definition) {
    std::vector<IndexColumn> columns;
    columns.reserve(key.fields.size() + key.sortedBy.size() + 1);
    // The more fields a key has, the fewer rows share each: 60 for one field, 30 for two, 20 for
    // three. A key needs at least one field, or this would divide by zero.
    const int rowsWithKey = rowsWithKeyOfOneField / static_cast<int>(key.fields.size());
    if (key.byDigits)
        columns.push_back({key.fields.front(), rowsWithKey, true});
    for (const std::string& field : key.fields)
        columns.push_back({field, field == key.fields.back() ? rowsWithKey : rowsWithPartOfKey});
    for (const std::string& field : key.sortedBy)
        columns.push_back({field, rowsWithKey});
    if (definition.perYear())
        columns.push_back({std::string(yearColumn), rowsWithKey - 1});
    // A column that the definition does not know cannot be indexed. The year and ID stay, since
    // definedField answers for them even when the layout has no such field.
    std::erase_if(columns, [&](const IndexColumn& column) { return !definedField(definition, column.name); });
    return columns;
}

void createIndex(Connection& connection, const std::string& table, const std::vector<IndexColumn>& columns) {
    std::string index = table;
    std::vector<std::string> names;
    // sqlite_stat1 expects the rows of the table, then the rows found by each longer run of
    // leading columns. A key of two fields in a table with years gives "100000 2000 30 29".
    std::string estimates = std::to_string(rowsInTable);
    for (const IndexColumn& column : columns) {
        index += "__" + column.name + (column.tally ? "_DIGITS" : "");
        names.push_back(column.tally ? digitTallyOf(column.name) : bracketed(column.name));
        estimates += ' ' + std::to_string(column.rowsFound);
    }
    connection.execute("CREATE INDEX IF NOT EXISTS " + bracketed(index) + " ON " + bracketed(table) + " (" +
                       join(names, ", ") + ")");
    connection.execute("INSERT INTO sqlite_stat1 VALUES (" +
                       join({sqlLiteral(table), sqlLiteral(index), sqlLiteral(estimates)}, ", ") + ")");
}

}  // namespace

void loadEstimates(Connection& connection) {
    connection.execute("ANALYZE sqlite_schema");
}

void createIndexes(Connection& connection, const TableDefinition& definition) {
    if (definition.perYear())
        createIndex(connection, definition.name, {{std::string(yearColumn), rowsInYear}});
    for (const Key& key : definition.keys) {
        const std::vector<IndexColumn> columns = columnsFor(key, definition);
        // ID is the rowid itself, by which SQLite finds a row without a further index.
        if (!columns.empty() && !sameName(columns.front().name, idColumn))
            createIndex(connection, definition.name, columns);
    }
}

}  // namespace vostrel::sql
