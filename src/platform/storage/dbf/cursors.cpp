/*
 * Walks the records of a table file, either all of them or those a query chose, and passes over
 * deleted ones. FileCursor keeps the position and does the reading, writing and locking; its two
 * subclasses decide through nextAfter which number follows. Writes, erasures and appends all run
 * inside writeAfterAbandonedGroups. The factories put a new cursor on its first record before
 * handing it out.
 */
#include "platform/storage/dbf/cursors.hpp"

#include <algorithm>

#include "platform/storage/dbf/write_journal.hpp"

namespace vostrel::dbf {
namespace {

// Stands both for the end and for the place before the first record. Being below every record
// number, it makes a step from it lead to the first.
constexpr int noRecord = 0;

/// All of a cursor but the sequence that it walks.
class FileCursor : public Cursor {
public:
    explicit FileCursor(std::shared_ptr<TableFile> file) : file_(std::move(file)) {}

    std::string_view tableName() const final { return file_->name(); }
    const Layout& layout() const final { return file_->layout(); }

    void goTop() final {
        file_->records().catchUp();
        number_ = noRecord;
        advance();
    }
    // Without the check, a skip at the end would start again from the first record.
    void skip() final {
        if (!atEnd())
            advance();
    }
    void goTo(int recordNumber) final {
        // The range is checked before the deletion mark, so isDeleted is not asked about a number
        // outside the table. In a table of 5 records, going to 7 puts the cursor at the end.
        const bool exists = recordNumber >= 1 && recordNumber <= countNow() && !file_->isDeleted(recordNumber);
        number_ = exists ? recordNumber : noRecord;
    }
    bool atEnd() const final { return number_ == noRecord; }
    int recordNumber() const final { return number_; }

    Value read(std::size_t field) final { return file_->read(number_, field); }
    void write(std::span<const Change> changes) final {
        writeAfterAbandonedGroups(file_->records().path(), [&] { file_->write(number_, changes); });
    }
    void erase() final {
        writeAfterAbandonedGroups(file_->records().path(), [&] { file_->erase(number_); });
    }

    Lock lock(std::chrono::milliseconds patience) final {
        Lock held = file_->records().lockRecord(number_, patience);
        // Catching up comes after the lock is held; done earlier, it would miss what others wrote
        // during the wait.
        file_->records().catchUp();
        return held;
    }

    Lock append(std::span<const Change> changes) final {
        Lock held;
        writeAfterAbandonedGroups(file_->records().path(), [&] { held = file_->append(changes); });
        // An appended record is the last one, so the count is its number.
        number_ = file_->records().count();
        return held;
    }

    bool undoAbandonedGroups() final { return dbf::undoAbandonedGroupsBeforeAGroup(folder()); }
    std::unique_ptr<WriteGroup> groupWrites() final { return dbf::groupWrites(folder()); }

    /// To the next record that is not deleted; from no record, to the first.
    void advance() {
        // With records 2 and 3 of 4 deleted, a step from 1 ends on 4.
        int number = nextAfter(number_);
        while (number != noRecord && file_->isDeleted(number))
            number = nextAfter(number);
        number_ = number;
    }

protected:
    const std::string& folder() const { return file_->records().folder(); }

    // Must answer a higher number or noRecord, else advance might never end.
    virtual int nextAfter(int number) = 0;

    int countNow() {
        file_->records().catchUp();
        return file_->records().count();
    }

    std::shared_ptr<TableFile> file_;

private:
    int number_ = noRecord;
};

class TableCursor final : public FileCursor {
public:
    using FileCursor::FileCursor;

    // Deleted records count too, as they keep their numbers.
    int lastRecord() override { return countNow(); }

private:
    int nextAfter(int number) override {
        if (number != noRecord)
            file_->records().walkPast(number);
        // The count already known is tried first, and the file is looked at again only when the
        // walk reaches it. After record 5 of 5, a sixth appended meanwhile is still found.
        return number < file_->records().count() || number < countNow() ? number + 1 : noRecord;
    }
};

class QueryCursor final : public FileCursor {
public:
    QueryCursor(std::shared_ptr<TableFile> file, std::vector<int> numbers)
        : FileCursor(std::move(file)), numbers_(std::move(numbers)) {}

    // This is how many numbers the query has, not the highest: for 2, 5 and 9 it is 3.
    int lastRecord() override { return static_cast<int>(numbers_.size()); }

private:
    int nextAfter(int number) override {
        // A binary search, hence the ascending order. With 2, 5 and 9, noRecord leads to 2, 5 to
        // 9, and 9 to the end. The given number need not be in the list, as after goTo.
        const auto next = std::ranges::upper_bound(numbers_, number);
        return next != numbers_.end() ? *next : noRecord;
    }

    std::vector<int> numbers_;
};

std::unique_ptr<Cursor> onFirstRecord(std::unique_ptr<FileCursor> cursor) {
    // This cannot be done in FileCursor's constructor, where the subclass's nextAfter is not yet
    // in place.
    cursor->advance();
    return cursor;
}

}  // namespace

std::unique_ptr<Cursor> tableCursor(std::shared_ptr<TableFile> file) {
    return onFirstRecord(std::make_unique<TableCursor>(std::move(file)));
}

std::unique_ptr<Cursor> queryCursor(std::shared_ptr<TableFile> file, std::vector<int> numbers) {
    return onFirstRecord(std::make_unique<QueryCursor>(std::move(file), std::move(numbers)));
}

}  // namespace vostrel::dbf
