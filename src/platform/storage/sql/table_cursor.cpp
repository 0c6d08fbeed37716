/*
 * Walks the rows of one `StoredTable` behind the `Cursor` interface, holding the current row in
 * `row_`, which is empty at the end. `goTop` and `skip` both ask `rowAfter` for the next row:
 * `TableCursor` gets it from the table, `QueryCursor` from a list fixed beforehand. Reads are
 * served from the row's copied cells until the connection's count of written rows moves on, and
 * then from a new copy. Writes and deletions take the record's lock first. Whatever concerns the
 * current row needs one, so `atEnd` has to be asked before.
 */
#include "platform/storage/sql/table_cursor.hpp"

#include <algorithm>
#include <limits>
#include <utility>

namespace vostrel::sql {
namespace {

// The transaction lasts from the making of the group until `keep` commits it. Meanwhile the
// cursors on this connection do not wait for locks, see `patienceNow`.
class TransactionGroup final : public WriteGroup {
public:
    explicit TransactionGroup(Connection& connection) : transaction_(connection) {}
    void keep() override { transaction_.commit(); }

private:
    Transaction transaction_;
};

class TableCursor : public Cursor {
public:
    TableCursor(std::shared_ptr<StoredTable> table, std::optional<int> year) : table_(std::move(table)), year_(year) {}

    std::string_view tableName() const override { return table_->name(); }
    const Layout& layout() const override { return table_->layout(); }

    // `rowAfter` looks for greater IDs only, so the start lies far below zero.
    void goTop() override { row_ = rowAfter(-std::numeric_limits<std::int64_t>::max()); }
    void skip() override {
        if (row_)
            row_ = rowAfter(row_->id);
    }
    // An ID without a row puts the cursor at its end. From any other, `skip` goes on after that
    // ID, in a query's list too.
    void goTo(int recordNumber) override { row_ = table_->load(recordNumber); }
    bool atEnd() const override { return !row_; }
    int recordNumber() const override { return Decimal(row_->id).toInt(); }
    int lastRecord() override { return Decimal(table_->lastId(year_)).toInt(); }

    // Cells are copied anew only when something was written through the connection since the last
    // copy.
    Value read(std::size_t field) override {
        if (!isFresh(*row_))
            refresh();
        return row_->record.read(field, layout()[field], tableName(), row_->id, table_->connection());
    }

    void write(std::span<const Change> changes) override {
        if (changes.empty())
            return;
        // Held to the end of the method, so that the update and the new copy both happen under it.
        const Lock held = lockForWriting(row_->id);
        table_->update(row_->id, changes);
        refresh();
    }

    // The cells are copied just before the row goes. The cursor stays on it: they can still be
    // read, and `skip` goes on from its ID.
    void erase() override {
        const Lock held = lockForWriting(row_->id);
        refresh();
        table_->erase(row_->id);
    }

    Lock lock(std::chrono::milliseconds patience) override {
        Lock held = table_->lock(row_->id, patienceNow(patience));
        // Copies without asking `isFresh`: that count belongs to this connection and cannot vouch
        // for what another workstation wrote before the lock was had.
        refresh();
        return held;
    }

    Lock append(std::span<const Change> changes) override {
        // The row is locked before the commit shows it to anyone else.
        Transaction transaction(table_->connection());
        const std::int64_t id = table_->insert(withYear(changes));
        Lock held = lockForWriting(id);
        std::optional<StoredRow> appended = table_->load(id);
        transaction.commit();
        // Moved to the new row only after the commit, so an error on the way leaves the cursor
        // where it was.
        row_ = std::move(appended);
        return held;
    }

    std::unique_ptr<WriteGroup> groupWrites() override {
        return std::make_unique<TransactionGroup>(table_->connection());
    }

    std::optional<int> yearOfAppended() const override { return year_; }

protected:
    // The one step that decides which rows are walked; `goTop` and `skip` have no other source.
    virtual std::optional<StoredRow> rowAfter(std::int64_t id) { return table_->loadAfter(id, year_); }

    StoredTable& table() const { return *table_; }
    // A copy made at count 12 serves while the count is 12. At 13 it is out of date, even if the
    // write was to another row.
    bool isFresh(const StoredRow& row) const { return row.copiedAt == table_->connection().rowsWritten(); }

private:
    /// A row that is gone keeps the cells that it had.
    void refresh() {
        if (std::optional<StoredRow> loaded = table_->load(row_->id))
            row_ = std::move(loaded);
        // Stamps the old cells of a vanished row too; otherwise each further read would query for
        // it again.
        row_->copiedAt = table_->connection().rowsWritten();
    }

    /// A transaction holds the whole database: a lock waited for in one would keep every other workstation waiting,
    /// the one that holds the record too. A group takes its locks before it begins.
    std::chrono::milliseconds patienceNow(std::chrono::milliseconds patience) const {
        return table_->connection().inTransaction() ? std::chrono::milliseconds::zero() : patience;
    }

    // For writes that must not go on without the lock: not getting it ends in an error here,
    // whereas `lock` hands the empty answer to its caller.
    Lock lockForWriting(std::int64_t id) const {
        Lock held = table_->lock(id, patienceNow(writePatience));
        if (!held)
            table_->connection().fail("the record " + std::to_string(id) + " of " + table_->name() +
                                      " is locked by another workstation");
        return held;
    }

    // With the year 2024 and no year among the changes, `{field, 2024}` is added. A year that the
    // caller gives stays as it is; an empty one does not count as given.
    std::vector<Change> withYear(std::span<const Change> changes) const {
        std::vector<Change> all(changes.begin(), changes.end());
        if (year_) {
            // Taken without a check: a cursor with a year needs a table that has the year column.
            const std::size_t field = *layout().find(yearColumn);
            const auto namesYear = [&](const Change& change) { return change.field == field && !change.value.empty(); };
            if (std::ranges::none_of(changes, namesYear))
                all.push_back({field, *year_});
        }
        return all;
    }

    std::shared_ptr<StoredTable> table_;
    std::optional<int> year_;
    std::optional<StoredRow> row_;
};

// `rows_` must be sorted by ID, since `rowAfter` searches it by halves.
class QueryCursor : public TableCursor {
public:
    QueryCursor(std::shared_ptr<StoredTable> table, std::optional<int> year, std::vector<StoredRow> rows)
        : TableCursor(std::move(table), year), rows_(std::move(rows)) {}

    // The length of the list, rows deleted since then included; not an ID as in `TableCursor`.
    int lastRecord() override { return static_cast<int>(rows_.size()); }

private:
    // With rows 3, 7 and 9, the search after 3 starts at 7; if 7 has been deleted, its load finds
    // nothing and 9 is tried.
    std::optional<StoredRow> rowAfter(std::int64_t id) override {
        for (auto next = std::ranges::upper_bound(rows_, id, {}, &StoredRow::id); next != rows_.end(); ++next) {
            // Hands the cells over and leaves just the ID in the list, marked as never copied, so
            // a second walk loads the row again.
            if (isFresh(*next))
                return std::exchange(*next, {next->id});
            // Loaded by ID alone. A row changed since the query stays in the walk even if it no
            // longer meets the conditions.
            if (std::optional<StoredRow> loaded = table().load(next->id))
                return loaded;
        }
        return std::nullopt;
    }

    std::vector<StoredRow> rows_;
};

// The first row is sought here and not in the constructor of `TableCursor`, where a virtual call
// would not yet reach the `rowAfter` of `QueryCursor`.
std::unique_ptr<Cursor> onFirstRow(std::unique_ptr<Cursor> cursor) {
    cursor->goTop();
    return cursor;
}

}  // namespace

std::unique_ptr<Cursor> walkTable(std::shared_ptr<StoredTable> table, std::optional<int> year) {
    return onFirstRow(std::make_unique<TableCursor>(std::move(table), year));
}

std::unique_ptr<Cursor> walkRows(std::shared_ptr<StoredTable> table, std::optional<int> year,
                                 std::vector<StoredRow> rows) {
    return onFirstRow(std::make_unique<QueryCursor>(std::move(table), year, std::move(rows)));
}

}  // namespace vostrel::sql
