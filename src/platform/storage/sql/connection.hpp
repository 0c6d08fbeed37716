#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/storage/sql/cell.hpp"

struct sqlite3;
struct sqlite3_stmt;

namespace vostrel::sql {

/// An open SQLite file. Every failure raises an error that names it.
///
/// Once SQLite has found the file damaged, it takes no further write in this process, through this
/// connection or any other: each raises an error. Reads go on as far as SQLite can make sense of the file.
class Connection {
public:
    explicit Connection(std::string path);

    const std::string& path() const { return path_; }

    /// Runs statements that take no values and give no rows, and that write.
    void execute(const std::string& text);

    /// Grows with every row written through this connection, and with every undoing of writes.
    std::int64_t rowsWritten() const;
    std::int64_t lastInsertedId() const;
    /// Whether a transaction is open, which holds the database's write lock.
    bool inTransaction() const;

    [[noreturn]] void fail(std::string_view problem) const;

private:
    friend class Statement;
    friend class Transaction;

    void check(int result) const;
    void refuseWriteIfDamaged() const;

    std::string path_;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle_;
    /// What SQLite said when it first found the file damaged; empty while it has not.
    std::shared_ptr<std::string> damage_;
    std::int64_t undoings_ = 0;
};

/// Writes that are all undone unless they are committed. Inside another, its writes are undone or committed
/// alone, and then go with the other's.
class [[nodiscard]] Transaction {
public:
    explicit Transaction(Connection& connection);
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();

    void commit();

private:
    Connection& connection_;
    bool inner_;
    bool committed_ = false;
};

/// What a statement knows about a column of its result. A computed column has only its name.
struct ResultColumn {
    std::string name;
    std::string table;
    std::string column;
};

/// One prepared statement.
class Statement {
public:
    /// Ends a run of the statement, which then holds no lock on the database.
    using Run = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    /// Raises an error when the text holds more than one statement.
    Statement(std::shared_ptr<Connection> connection, std::string_view text);

    /// Values are bound, and rows are read, while the answer lives.
    [[nodiscard]] Run start();

    /// Parameters count from 1.
    int parameterCount() const;
    void bind(int parameter, const Value& value);

    /// Goes to the next row of the result; false when there is no more.
    bool next();

    /// Columns count from 0. A cell's bytes last until the next row.
    int columnCount() const;
    Cell cell(int column) const;
    ResultColumn describe(int column) const;

private:
    int bindCell(int parameter, const Cell& cell);

    std::shared_ptr<Connection> connection_;
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> handle_;
};

/// A name as SQL takes it, also when it is a keyword. Raises an error for one that is no identifier.
std::string bracketed(std::string_view name);

}  // namespace vostrel::sql
