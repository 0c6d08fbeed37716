#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "platform/storage/sql/pass_through.hpp"
#include "platform/storage/sql/stored_table.hpp"

namespace vostrel::sql {

/// The tables and statements of a database, kept for as long as nobody changes its schema.
class Catalog {
public:
    Catalog(const std::string& path, std::span<const TableDefinition> definitions);

    const Connection& connection() const { return *connection_; }

    void createTables(std::span<const TableDefinition> tables);

    /// While the answer lives, all reads see one state of the database, and the catalog agrees with it.
    /// Nothing may be written meanwhile.
    [[nodiscard]] Statement::Run startReading();

    /// Null when there is no such table.
    std::shared_ptr<StoredTable> table(const TableDefinition& definition);
    std::shared_ptr<PassThrough> passThrough(const std::string& text);

private:
    std::shared_ptr<Connection> connection_;
    std::span<const TableDefinition> definitions_;
    Statement schemaVersion_;
    std::int64_t knownVersion_ = 0;
    NameMap<std::shared_ptr<StoredTable>> tables_;
    Kept<PassThrough> passThroughs_;
};

}  // namespace vostrel::sql
