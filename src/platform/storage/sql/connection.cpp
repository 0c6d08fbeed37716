/*
 * Opens SQLite files, runs prepared statements on them and nests transactions. Result codes go
 * through `check`, which raises an error and, when the code means damage, notes it in a string
 * that the process's connections to that file share; `execute` and `next` look there before they
 * write. A statement is used in the order `start`, `bind`, `next`, `cell`, and is reset when the
 * answer of `start` goes.
 */
#include "platform/storage/sql/connection.hpp"

#include <sqlite3.h>

#include <filesystem>
#include <map>

#include "platform/runtime/cursor.hpp"
#include "platform/runtime/runtime.hpp"
#include "platform/runtime/text.hpp"

namespace vostrel::sql {
namespace {

std::string_view bytesOf(sqlite3_value* value) {
    const auto* bytes = static_cast<const char*>(sqlite3_value_blob(value));
    return {bytes, static_cast<std::size_t>(sqlite3_value_bytes(value))};
}

/// DIGITS(text), for SQL.
void digitsFunction(sqlite3_context* context, int /*count*/, sqlite3_value** arguments) {
    const std::string digits = digitsOf(bytesOf(*arguments));
    // SQLITE_TRANSIENT makes SQLite copy the text, since `digits` ends with this call.
    sqlite3_result_text64(context, digits.data(), digits.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

std::string orEmpty(const char* text) {
    return text != nullptr ? text : "";
}

/// For each database file of this process, by its real path, what SQLite said when it found it damaged.
struct DamagedFiles : std::map<std::string, std::shared_ptr<std::string>> {};

std::shared_ptr<std::string> damageOf(const std::string& path) {
    std::error_code unresolved;
    const std::filesystem::path real = std::filesystem::weakly_canonical(path, unresolved);
    // Relative paths and links to one file resolve to one entry, so its connections share the
    // note. A path that cannot be resolved stands for itself.
    auto& known = Runtime::state<DamagedFiles>()[unresolved ? path : real.string()];
    if (!known)
        known = std::make_shared<std::string>();
    return known;
}

bool meansDamage(int result) {
    // The low byte of an extended code is its primary code: 267, SQLITE_CORRUPT_VTAB, gives 11,
    // SQLITE_CORRUPT.
    const int primary = result & 0xFF;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

}  // namespace

Connection::Connection(std::string path)
    : path_(std::move(path)), handle_(nullptr, sqlite3_close), damage_(damageOf(path_)) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(path_.c_str(), &opened,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    // SQLite usually hands back a handle even when opening fails. It is owned before the check, so
    // that it is closed and `check` can read the message from it.
    handle_.reset(opened);
    check(result);
    check(sqlite3_busy_timeout(opened, std::chrono::milliseconds(writePatience).count()));
    check(sqlite3_create_function(opened, "DIGITS", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, digitsFunction,
                                  nullptr, nullptr));
    // With a write-ahead log, a commit then outlives its process without waiting for the disk. This sets
    // the connection, and writes nothing.
    check(sqlite3_exec(opened, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr));
}

void Connection::execute(const std::string& text) {
    refuseWriteIfDamaged();
    check(sqlite3_exec(handle_.get(), text.c_str(), nullptr, nullptr, nullptr));
}

std::int64_t Connection::rowsWritten() const {
    // SQLite's count does not fall on a rollback, so `undoings_` adds one for each. A caller that
    // compares two answers then notices undone rows too.
    return sqlite3_total_changes64(handle_.get()) + undoings_;
}

std::int64_t Connection::lastInsertedId() const {
    return sqlite3_last_insert_rowid(handle_.get());
}

void Connection::fail(std::string_view problem) const {
    throw RuntimeError(path_ + ": " + std::string(problem));
}

bool Connection::inTransaction() const {
    return sqlite3_get_autocommit(handle_.get()) == 0;
}

void Connection::check(int result) const {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE)
        return;
    const std::string problem = sqlite3_errmsg(handle_.get());
    // The first message stays; later errors of the same kind do not replace it.
    if (meansDamage(result) && damage_->empty())
        *damage_ = problem;
    fail(problem);
}

void Connection::refuseWriteIfDamaged() const {
    if (!damage_->empty())
        fail("is damaged (" + *damage_ + "), so nothing more is written to it");
}

// The outermost takes the database's write lock at once: one that a read began would wait for no one.
Transaction::Transaction(Connection& connection)
    : connection_(connection), inner_(sqlite3_get_autocommit(connection.handle_.get()) == 0) {
    // Nested savepoints share one name, and SQLite takes the latest of that name. Transactions
    // therefore have to end in the reverse order of their beginning.
    connection_.execute(inner_ ? "SAVEPOINT inner" : "BEGIN IMMEDIATE");
}

Transaction::~Transaction() {
    sqlite3* handle = connection_.handle_.get();
    // SQLite ends a transaction by itself after some errors, such as a full disk; there is then
    // nothing left to roll back.
    if (committed_ || sqlite3_get_autocommit(handle) != 0)
        return;
    // ROLLBACK TO leaves the savepoint open, so RELEASE has to follow. The call bypasses
    // `execute`, which could throw out of a destructor and would refuse to run on a damaged file.
    sqlite3_exec(handle, inner_ ? "ROLLBACK TO inner; RELEASE inner" : "ROLLBACK", nullptr, nullptr, nullptr);
    // Rows copied before now may hold what was undone.
    ++connection_.undoings_;
}

void Transaction::commit() {
    connection_.execute(inner_ ? "RELEASE inner" : "COMMIT");
    // Reached only when the commit succeeded; after a failed one the destructor still rolls back.
    committed_ = true;
}

Statement::Statement(std::shared_ptr<Connection> connection, std::string_view text)
    : connection_(std::move(connection)), handle_(nullptr, sqlite3_finalize) {
    sqlite3_stmt* prepared = nullptr;
    const char* rest = nullptr;
    connection_->check(
        sqlite3_prepare_v2(connection_->handle_.get(), text.data(), static_cast<int>(text.size()), &prepared, &rest));
    handle_.reset(prepared);
    // "SELECT 1; " passes, as only a blank is left after the first statement; "SELECT 1; SELECT 2"
    // raises the error.
    if (!isBlank({rest, text.end()}))
        connection_->fail("more than one statement in " + std::string(text));
}

Statement::Run Statement::start() {
    // The answer holds the statement's own handle and resets it without finalizing it, so it must
    // not outlive the statement. A reset keeps the bound values: a parameter not bound again has
    // its last one in the next run.
    return {handle_.get(), sqlite3_reset};
}

int Statement::parameterCount() const {
    return sqlite3_bind_parameter_count(handle_.get());
}

void Statement::bind(int parameter, const Value& value) {
    // May end with this call, because `bindCell` has SQLite copy texts and blobs.
    std::string bytes;
    connection_->check(bindCell(parameter, encode(value, bytes)));
}

int Statement::bindCell(int parameter, const Cell& cell) {
    sqlite3_stmt* handle = handle_.get();
    const std::string_view bytes = cell.bytes;
    switch (cell.kind) {
        case Cell::Kind::integer: return sqlite3_bind_int64(handle, parameter, cell.integer);
        case Cell::Kind::real: return sqlite3_bind_double(handle, parameter, cell.real);
        case Cell::Kind::text:
            return sqlite3_bind_text64(handle, parameter, bytes.data(), bytes.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
        case Cell::Kind::blob:
            return sqlite3_bind_blob64(handle, parameter, bytes.data(), bytes.size(), SQLITE_TRANSIENT);
        case Cell::Kind::null: break;
    }
    return sqlite3_bind_null(handle, parameter);
}

bool Statement::next() {
    // Asked at each step, so a statement prepared before the damage was found is refused too,
    // while one that only reads goes on.
    if (sqlite3_stmt_readonly(handle_.get()) == 0)
        connection_->refuseWriteIfDamaged();
    const int result = sqlite3_step(handle_.get());
    connection_->check(result);
    return result == SQLITE_ROW;
}

int Statement::columnCount() const {
    return sqlite3_column_count(handle_.get());
}

Cell Statement::cell(int column) const {
    sqlite3_value* value = sqlite3_column_value(handle_.get(), column);
    switch (sqlite3_value_type(value)) {
        case SQLITE_INTEGER: return {.kind = Cell::Kind::integer, .integer = sqlite3_value_int64(value)};
        case SQLITE_FLOAT: return {.kind = Cell::Kind::real, .real = sqlite3_value_double(value)};
        case SQLITE_TEXT: return {.kind = Cell::Kind::text, .bytes = bytesOf(value)};
        case SQLITE_BLOB: return {.kind = Cell::Kind::blob, .bytes = bytesOf(value)};
        default: return {};
    }
}

ResultColumn Statement::describe(int column) const {
    sqlite3_stmt* handle = handle_.get();
    // SQLite gives null for the table and origin of a computed column, which become empty strings
    // here.
    return {orEmpty(sqlite3_column_name(handle, column)), orEmpty(sqlite3_column_table_name(handle, column)),
            orEmpty(sqlite3_column_origin_name(handle, column))};
}

std::string bracketed(std::string_view name) {
    // Nothing below escapes a closing bracket, so the name has to pass this test first. A keyword
    // such as order becomes [order].
    if (!isIdentifier(name))
        throw RuntimeError(literal(name) + " is no name of a table or field");
    return '[' + std::string(name) + ']';
}

}  // namespace vostrel::sql
