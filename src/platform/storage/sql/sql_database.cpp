/*
 * Joins the SQL layer to the general Table and Cursor interfaces. SqlDatabase shares one catalog
 * with the tables it hands out, so a table can outlive it. SqlTable keeps no columns: each open or
 * find starts a reading, fetches the stored table from the catalog anew, settles whether the year
 * applies and passes the rows to a cursor.
 */
#include "platform/storage/sql/sql_database.hpp"

#include <vector>

#include "platform/storage/sql/catalog.hpp"
#include "platform/storage/sql/sql_text.hpp"
#include "platform/storage/sql/table_cursor.hpp"

namespace vostrel {
namespace {

/// A table, or one year of it, with the columns that it has whenever it is opened or searched.
class SqlTable : public Table {
public:
    // A year is dropped at once for a table that is not split by years, so the methods below need
    // not ask the definition again.
    SqlTable(std::shared_ptr<sql::Catalog> catalog, const TableDefinition& definition, std::optional<int> year)
        : catalog_(std::move(catalog)), definition_(definition), year_(definition.perYear() ? year : std::nullopt) {}

    std::unique_ptr<Cursor> open() override {
        // Held until the method returns, so that the lookup of the table and the first access to
        // its rows fall within one reading.
        const auto reading = catalog_->startReading();
        const auto table = stored();
        return sql::walkTable(table, yearIn(*table));
    }

    std::unique_ptr<Cursor> find(std::span<const Condition> conditions) override {
        const auto reading = catalog_->startReading();
        const auto table = stored();
        const std::optional<int> year = yearIn(*table);
        // Without a year the caller's conditions go through as they are; with one, the year joins
        // them as one more condition.
        std::vector<sql::StoredRow> rows = year ? findInYear(*table, conditions, *year) : table->find(conditions);
        return rows.empty() ? nullptr : sql::walkRows(table, year, std::move(rows));
    }

private:
    static std::vector<sql::StoredRow> findInYear(sql::StoredTable& table, std::span<const Condition> conditions,
                                                  const Value& year) {
        std::vector<Condition> all(conditions.begin(), conditions.end());
        // The condition points at the year rather than holding it. The caller's temporary lives
        // until this call has returned, which is long enough because the search ends here.
        all.push_back({sql::yearColumn, &year});
        return table.find(all);
    }

    // The table was there when SqlDatabase::table answered, but it can vanish before a later call,
    // hence the check each time.
    std::shared_ptr<sql::StoredTable> stored() const {
        auto table = catalog_->table(definition_);
        if (!table)
            catalog_->connection().fail("the table " + definition_.name + " has been dropped");
        return table;
    }

    // The definition may call for a year where the actual table has no such column. All rows are
    // then shown, since a condition on the column could not be run.
    std::optional<int> yearIn(const sql::StoredTable& table) const {
        return year_ && table.layout().find(sql::yearColumn) ? year_ : std::nullopt;
    }

    std::shared_ptr<sql::Catalog> catalog_;
    const TableDefinition& definition_;
    std::optional<int> year_;
};

}  // namespace

SqlDatabase::SqlDatabase(const std::string& path, std::span<const TableDefinition> definitions)
    : catalog_(std::make_shared<sql::Catalog>(path, definitions)) {}

void SqlDatabase::createTables(std::span<const TableDefinition> tables) {
    catalog_->createTables(tables);
}

std::shared_ptr<Table> SqlDatabase::table(const TableDefinition& definition, std::optional<int> year) {
    // The lookup here only tells whether the table exists; SqlTable repeats it whenever it is
    // used.
    return catalog_->table(definition) ? std::make_shared<SqlTable>(catalog_, definition, year) : nullptr;
}

std::unique_ptr<Cursor> SqlDatabase::select(std::string_view text, std::span<const Value> values) {
    const auto reading = catalog_->startReading();
    return catalog_->passThrough(std::string(text))->run(values);
}

std::string withSqlLiterals(std::string_view text, std::span<const Value> values) {
    return sql::withLiterals(text, values);
}

}  // namespace vostrel
