#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/storage/sql/kept.hpp"
#include "platform/storage/sql/record.hpp"
#include "platform/storage/sql/schema.hpp"
#include "platform/storage/table.hpp"

namespace vostrel::sql {

/// A row of a table, and a copy of its cells as they were at some moment.
struct StoredRow {
    static constexpr std::int64_t neverCopied = -1;

    std::int64_t id = 0;
    Record record = {};
    std::int64_t copiedAt = neverCopied;  ///< the connection's `rowsWritten` at that moment
};

/// The rows of one table, of all years, and every statement that reads or writes them.
class StoredTable {
public:
    StoredTable(std::shared_ptr<Connection> connection, std::string name, Columns columns);

    const std::string& name() const { return name_; }
    const Layout& layout() const { return columns_.layout; }
    Connection& connection() const { return *connection_; }

    std::optional<StoredRow> load(std::int64_t id);
    /// The first row after an ID, of one year or of any.
    std::optional<StoredRow> loadAfter(std::int64_t id, std::optional<int> year);
    /// 0 when there is no row.
    std::int64_t lastId(std::optional<int> year);

    /// The rows that meet the conditions, by ID. Only some of a long list come with their cells.
    std::vector<StoredRow> find(std::span<const Condition> conditions);

    /// Answers the new row's ID.
    std::int64_t insert(std::span<const Change> changes);
    /// Raises an error when the row is gone.
    void update(std::int64_t id, std::span<const Change> changes);
    void erase(std::int64_t id);

    Lock lock(std::int64_t id, std::chrono::milliseconds patience);

private:
    /// The statement kept under a key, or else prepared from what `text` answers.
    template <class MakeText>
    std::shared_ptr<Statement> prepared(const std::string& key, const MakeText& text);
    std::shared_ptr<Statement> prepared(const std::string& text);

    std::string selectAll() const;
    std::string column(const Change& change) const;
    std::int64_t idOf(const Statement& selected) const;
    StoredRow copy(const Statement& selected) const;

    std::shared_ptr<Connection> connection_;
    std::string name_;
    Columns columns_;
    Kept<Statement> statements_;
    std::shared_ptr<LockFile> locks_;
};

}  // namespace vostrel::sql
