/*
 * Reads, searches, changes and locks the rows of one table through prepared statements. Each
 * method fetches its statement from prepared, starts it, binds the parameters and steps it,
 * keeping the result of start() until it returns. Rows leave as StoredRow copies, so no caller
 * depends on a running statement. The rowid serves as the record's ID throughout, and selectAll,
 * idOf and copy agree on where it stands in a result.
 */
#include "platform/storage/sql/stored_table.hpp"

#include <algorithm>

#include "platform/runtime/text.hpp"
#include "platform/storage/sql/where_clause.hpp"

namespace vostrel::sql {
namespace {

/// How many rows of a query are copied as they are found, which saves a second lookup of each.
constexpr std::size_t rowsCopiedAtOnce = 256;

/// Each table has 2^32 bytes of the lock file, at a place that every process derives from its name.
std::int64_t lockPlace(std::string_view table, std::int64_t id) {
    constexpr std::uint32_t tablePlaces = 2'147'483'647;
    // The remainder stays below 2^31, so the shift leaves the sign bit clear. With remainder 3 and
    // ID 7 the place is 3 * 2^32 + 7 = 12884901895. The name is put in upper case so that its
    // spelling does not matter.
    return static_cast<std::int64_t>(lockPlaceOf(upper(table)) % tablePlaces) << 32 | static_cast<std::uint32_t>(id);
}

// Numbers the parameters from 1 in the order of the changes, so the SQL must list its columns in
// that same order.
void bindChanges(Statement& statement, std::span<const Change> changes) {
    int parameter = 0;
    for (const Change& change : changes)
        statement.bind(++parameter, change.value);
}

}  // namespace

StoredTable::StoredTable(std::shared_ptr<Connection> connection, std::string name, Columns columns)
    : connection_(std::move(connection)), name_(std::move(name)), columns_(std::move(columns)) {}

// The text is built only when no statement is kept under the key, so two different texts must
// never share one. The shared pointer keeps a statement alive for its user even if the store is
// emptied meanwhile.
template <class MakeText>
std::shared_ptr<Statement> StoredTable::prepared(const std::string& key, const MakeText& text) {
    return statements_.get(key, [&] { return Statement(connection_, text()); });
}

std::shared_ptr<Statement> StoredTable::prepared(const std::string& text) {
    return prepared(text, [&] { return text; });
}

std::optional<StoredRow> StoredTable::load(std::int64_t id) {
    const auto statement = prepared("load", [&] { return selectAll() + " WHERE rowid=?"; });
    const auto run = statement->start();
    statement->bind(1, id);
    return statement->next() ? std::optional(copy(*statement)) : std::nullopt;
}

std::optional<StoredRow> StoredTable::loadAfter(std::int64_t id, std::optional<int> year) {
    // The year adds a condition and thus a second parameter, so the two forms need keys of their
    // own.
    const auto statement = prepared(year ? "next of year" : "next", [&] {
        return selectAll() + " WHERE rowid>?" + (year ? " AND ROK=?" : "") + " ORDER BY rowid LIMIT 1";
    });
    const auto run = statement->start();
    statement->bind(1, id);
    if (year)
        statement->bind(2, *year);
    return statement->next() ? std::optional(copy(*statement)) : std::nullopt;
}

std::int64_t StoredTable::lastId(std::optional<int> year) {
    // Here the SQL text is itself the key, which keeps the forms with and without a year apart.
    const auto statement = prepared("SELECT MAX(rowid) FROM " + bracketed(name_) + (year ? " WHERE ROK=?" : ""));
    const auto run = statement->start();
    if (year)
        statement->bind(1, *year);
    return statement->next() ? statement->cell(0).integer : 0;
}

std::vector<StoredRow> StoredTable::find(std::span<const Condition> conditions) {
    const WhereClause where(name_, layout(), conditions);
    // The key stands for the form of the conditions and the values are bound afterwards, so
    // searches that share a key share a statement.
    const auto statement = prepared(where.key(), [&] { return selectAll() + where.text(); });
    const auto run = statement->start();
    where.bind(*statement);
    std::vector<StoredRow> rows;
    // Of 300 rows found, the first 256 are copied whole and the other 44 carry their ID alone. The
    // limit counts rows as SQLite finds them, so after the sort the two sorts can be mixed.
    while (statement->next())
        rows.push_back(rows.size() < rowsCopiedAtOnce ? copy(*statement) : StoredRow{idOf(*statement)});
    // ORDER BY would send whole rows through SQLite's sorter, or make it scan the table instead of an index.
    std::ranges::sort(rows, {}, &StoredRow::id);
    return rows;
}

std::int64_t StoredTable::insert(std::span<const Change> changes) {
    std::vector<Change> cells;
    const auto add = [&](const Change& change) {
        // A later change to a field replaces the earlier one, so the INSERT names each column
        // once.
        std::erase_if(cells, [&](const Change& earlier) { return earlier.field == change.field; });
        cells.push_back(change);
    };
    // Columns without a default get the field's blank value instead of NULL. They go in first, so
    // that a change given by the caller overrides them.
    for (const std::size_t field : columns_.withoutDefault)
        add({field, layout()[field].fitted({})});
    for (const Change& change : changes)
        if (!sameName(layout()[change.field].name, idColumn) || !change.value.empty())
            add(change);

    std::vector<std::string> names;
    std::ranges::transform(cells, std::back_inserter(names), [&](const Change& change) { return column(change); });
    const std::string values =
        " (" + join(names, ",") + ") VALUES (" + join(std::vector<std::string>(names.size(), "?"), ",") + ")";
    // SQLite does not accept an empty list of columns, so a row without any cells needs DEFAULT
    // VALUES.
    const auto statement = prepared("INSERT INTO " + bracketed(name_) + (cells.empty() ? " DEFAULT VALUES" : values));
    const auto run = statement->start();
    bindChanges(*statement, cells);
    statement->next();
    return connection_->lastInsertedId();
}

// There must be at least one change, since SET cannot stand empty. The ID may be among the changes
// only with the value that it already has.
void StoredTable::update(std::int64_t id, std::span<const Change> changes) {
    std::vector<std::string> assignments;
    for (const Change& change : changes) {
        if (sameName(layout()[change.field].name, idColumn) && change.value != Value(id))
            connection_->fail("the ID of a record of " + name_ + " cannot be changed");
        assignments.push_back(column(change) + "=?");
    }
    const auto statement = prepared("UPDATE " + bracketed(name_) + " SET " + join(assignments, ",") + " WHERE rowid=?");
    const auto run = statement->start();
    bindChanges(*statement, changes);
    // The rowid is the last parameter: after two changes it is number 3.
    statement->bind(statement->parameterCount(), id);
    const std::int64_t writtenBefore = connection_->rowsWritten();
    statement->next();
    // An UPDATE that matches no row is no error to SQLite; an unchanged count of written rows is
    // what shows that the record is gone.
    if (connection_->rowsWritten() == writtenBefore)
        connection_->fail("the record " + std::to_string(id) + " of " + name_ + " has been deleted");
}

// Unlike update, this does not complain when the row is already gone.
void StoredTable::erase(std::int64_t id) {
    const auto statement = prepared("DELETE FROM " + bracketed(name_) + " WHERE rowid=?");
    const auto run = statement->start();
    statement->bind(1, id);
    statement->next();
}

Lock StoredTable::lock(std::int64_t id, std::chrono::milliseconds patience) {
    // The lock file is opened at the first lock and then kept for later ones.
    if (!locks_)
        locks_ = LockFile::at(connection_->path() + "-locks");
    return locks_->lock(lockPlace(name_, id), patience);
}

/// The columns by name, so that a change of the table can never shift them; then the ID.
std::string StoredTable::selectAll() const {
    std::string text = "SELECT ";
    for (const Field& field : layout())
        text += bracketed(field.name) + ',';
    return text + "rowid FROM " + bracketed(name_);
}

std::string StoredTable::column(const Change& change) const {
    return bracketed(layout()[change.field].name);
}

std::int64_t StoredTable::idOf(const Statement& selected) const {
    // selectAll puts the rowid after all the fields, so with three fields it is cell 3, counted
    // from 0. The two must change together.
    return selected.cell(static_cast<int>(layout().size())).integer;
}

StoredRow StoredTable::copy(const Statement& selected) const {
    // The count of written rows goes along to mark when the copy was made.
    return {idOf(selected), Record(selected), connection_->rowsWritten()};
}

}  // namespace vostrel::sql
