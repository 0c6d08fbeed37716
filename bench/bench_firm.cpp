#include "bench_firm.hpp"

#include <algorithm>

#include "platform/morwal/data_folders.hpp"
#include "platform/runtime/text.hpp"
#include "platform/storage/sql/connection.hpp"

namespace vostrel::bench {
namespace {

using Fields = BenchFirm::Fields;

void addUnlessGiven(Fields& values, const RowView& table, const std::string& field, int value) {
    const auto isIt = [&](const FieldValue& given) { return sameName(given.field, field); };
    if (table.has(field) && std::ranges::none_of(values, isIt))
        values.push_back({field, value});
}

std::string insertText(std::string_view table, const Fields& values) {
    std::vector<std::string> columns;
    for (const FieldValue& given : values)
        columns.push_back(sql::bracketed(given.field));
    return "INSERT INTO " + sql::bracketed(table) + " (" + join(columns, ",") + ") VALUES (" +
           join(std::vector<std::string>(columns.size(), "?"), ",") + ")";
}

/// In one transaction, where the storage would commit each row.
void insertAll(const std::string& path, const RowView& table, int count, const std::function<Fields(int)>& row) {
    const auto connection = std::make_shared<sql::Connection>(path);
    connection->execute("PRAGMA cache_size=-262144");
    sql::Transaction transaction(*connection);
    std::optional<sql::Statement> insert;
    for (int number = 1; number <= count; ++number) {
        const Fields values = row(number);
        if (!insert)
            insert.emplace(connection, insertText(table.cursor().tableName(), values));
        const auto run = insert->start();
        int parameter = 0;
        for (const Change& change : table.changes(values))
            insert->bind(++parameter, change.value);
        insert->next();
    }
    transaction.commit();
    connection->execute("PRAGMA wal_checkpoint(TRUNCATE)");
}

void appendAll(const RowView& table, int count, const std::function<Fields(int)>& row) {
    const int before = table.cursor().lastRecord();
    for (int number = 1; number <= count; ++number) {
        Fields values = row(number);
        addUnlessGiven(values, table, "ID", before + number);
        const Lock lock = table.cursor().append(table.changes(values));
    }
}

}  // namespace

BenchFirm::BenchFirm(FirmStorage storage) {
    createFirm(folder_.path(), {2023, 2024}, storage);
    openFirm(folder_.path());
}

void BenchFirm::fill(std::string_view table, int count, const std::function<Fields(int)>& row,
                     std::optional<int> year) const {
    const int rowYear = year.value_or(RokKsiegowy());
    const auto found = findTable(table, rowYear);
    if (!found)
        throw RuntimeError("there is no table " + std::string(table));
    const RowView opened(found->open());
    const auto rowWithYear = [&](int number) {
        Fields values = row(number);
        addUnlessGiven(values, opened, "ROK", rowYear);
        return values;
    };
    if (ISSQL())
        insertAll(databasePath(), opened, count, rowWithYear);
    else
        appendAll(opened, count, rowWithYear);
}

}  // namespace vostrel::bench
