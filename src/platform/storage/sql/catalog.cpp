/*
 * Keeps the objects for tables and statements, and drops them once the database's schema version
 * has changed. `startReading` makes that check, so a reader calls it first and looks up `table` or
 * `passThrough` while its answer lives.
 */
#include "platform/storage/sql/catalog.hpp"

#include <utility>

#include "platform/storage/sql/indexes.hpp"

namespace vostrel::sql {

Catalog::Catalog(const std::string& path, std::span<const TableDefinition> definitions)
    : connection_(std::make_shared<Connection>(path)),
      definitions_(definitions),
      schemaVersion_(connection_, "PRAGMA schema_version") {
    const auto reading = startReading();
}

void Catalog::createTables(std::span<const TableDefinition> tables) {
    // The file remembers the mode. Readers and a writer then never wait for each other.
    connection_->execute("PRAGMA journal_mode=WAL");
    // The journal mode cannot change inside a transaction, so it is set before this one begins. An
    // error below undoes every table made here.
    Transaction transaction(*connection_);
    loadEstimates(*connection_);
    for (const TableDefinition& definition : tables) {
        if (readColumns(connection_, definition).layout.size() == 0) {
            createTable(*connection_, definition);
            createIndexes(*connection_, definition);
        }
    }
    loadEstimates(*connection_);
    transaction.commit();
}

Statement::Run Catalog::startReading() {
    Statement::Run reading = schemaVersion_.start();
    schemaVersion_.next();
    const std::int64_t version = schemaVersion_.cell(0).integer;
    // `exchange` stores the new version and gives the old: with 4 known and 5 read, both caches
    // go. A caller's shared pointer keeps its table alive.
    if (std::exchange(knownVersion_, version) != version) {
        tables_.clear();
        passThroughs_.clear();
    }
    return reading;
}

std::shared_ptr<StoredTable> Catalog::table(const TableDefinition& definition) {
    if (const auto known = tables_.find(definition.name); known != tables_.end())
        return known->second;
    // A missing table is not remembered, so each call for it reads the columns again.
    Columns columns = readColumns(connection_, definition);
    if (columns.layout.size() == 0)
        return nullptr;
    return tables_[definition.name] = std::make_shared<StoredTable>(connection_, definition.name, std::move(columns));
}

std::shared_ptr<PassThrough> Catalog::passThrough(const std::string& text) {
    return passThroughs_.get(text, [&] { return PassThrough(connection_, text, definitions_); });
}

}  // namespace vostrel::sql
