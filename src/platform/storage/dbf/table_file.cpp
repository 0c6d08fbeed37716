/*
 * Finds records by the values of their fields and changes them, keeping the lookup structures in
 * step. A search turns its conditions into a key, takes candidates from an index built on first
 * use, and compares each with the record itself. A change locks the record and the header, edits a
 * copy of the stored bytes, writes it and then updates the memo starts and every index. Writes by
 * other processes show as a new generation, at which the indexes are dropped.
 */
#include "platform/storage/dbf/table_file.hpp"

#include <algorithm>
#include <filesystem>

#include "platform/runtime/scope_exit.hpp"
#include "platform/runtime/text.hpp"
#include "platform/storage/conditions.hpp"
#include "platform/storage/dbf/damage_marks.hpp"

namespace vostrel::dbf {

// The callback holds `this`, so the object must stay where it was made. It also reaches
// memoStarts_, which needs the codec's path and so is built later: the codec must not call it
// while being constructed.
TableFile::TableFile(const std::string& path)
    : records_(path),
      codec_(records_.header(), path, records_.identity(),
             [this](std::int64_t block, bool afresh) { return nextMemoStart(block, afresh); }),
      name_(upper(std::filesystem::path(path).stem().string())),
      memoStarts_(codec_.memoPath()) {}

std::vector<int> TableFile::find(std::span<const Condition> conditions) {
    if (!composeWantedKey(conditions))
        return {};
    std::vector<int> numbers = indexBy(wantedParts_).candidates(wantedKey_);
    std::erase_if(numbers, [&](int number) {
        // Fetching a record may load a page and notice a write that the index does not know of, so
        // each candidate is checked against its present bytes.
        const std::string_view record = records_.record(number);
        return record.front() == deletedMark || keyOf(record, number, wantedParts_) != wantedKey_;
    });
    return numbers;
}

void TableFile::write(int number, std::span<const Change> changes) {
    rewrite(number, [&](std::string& record) {
        if (record.front() == deletedMark)
            failOnRecord(number, "has been deleted");
        codec_.apply(changes, record, number);
    });
}

void TableFile::erase(int number) {
    // Only the mark changes. The texts of a deleted record still count as memo starts, and erasing
    // it twice writes nothing.
    rewrite(number, [](std::string& record) { record.front() = deletedMark; });
}

Lock TableFile::append(std::span<const Change> changes) {
    refuseIfDamaged(records_.identity(), records_.path());
    // The header is locked before the record here, since the new number is settled only while no
    // one else can append. The returned lock outlives this one and keeps the new record for the
    // caller.
    const Lock writing = records_.beginWrite();
    const ScopedValue underWrite(writing_, true);
    Lock lock = lockForWrite(records_.count() + 1);
    // A blank first byte marks a live record in this format, so fields without a change stay
    // blank.
    std::string record(records_.header().recordSize, ' ');
    codec_.apply(changes, record, records_.count() + 1);
    records_.append(record);
    reindex(records_.count(), record);
    return lock;
}

TableFile::Held TableFile::held(int number) {
    const Lock writing = records_.beginWrite();
    if (number <= records_.count())
        return {Held::Place::counted, records_.storedRecord(number)};
    if (number == records_.count() + 1)
        return {Held::Place::uncounted, records_.uncountedRecord()};
    return {Held::Place::beyond, {}};
}

void TableFile::putBack(int number, std::string_view before) {
    const Lock lock = lockForWrite(number);
    const Lock writing = records_.beginWrite();
    const ScopedValue underWrite(writing_, true);
    // With 10 records counted, number 11 may be an append that was cut off, and is hidden; from 12
    // on there is nothing to undo. For a counted record, `before` must have the full record
    // length.
    if (number > records_.count()) {
        if (number == records_.count() + 1)
            records_.hideUncountedRecord();
        return;
    }
    const std::string old = records_.storedRecord(number);
    if (old == before)
        return;
    records_.overwrite(number, old, before);
    reindex(number, before);
}

std::optional<std::int64_t> TableFile::nextMemoStart(std::int64_t block, bool afresh) {
    return memoStarts_.after(block, knownRecords(), afresh);
}

MemoStarts::Records TableFile::knownRecords() {
    return {records_.generation(), records_.count(), [this](int first, std::vector<std::int64_t>& blocks) {
                // writing_ is read when the visit runs, not when it is handed out, and keeps
                // scanKnown from waiting for this process's own write lock.
                records_.scanKnown(
                    first, [&](std::string_view record) { codec_.addMemoBlocks(record, blocks); }, writing_);
            }};
}

/// False when no record can meet the conditions.
bool TableFile::composeWantedKey(std::span<const Condition> conditions) {
    wanted_.clear();
    for (const Condition& condition : conditions)
        wanted_.emplace_back(KeyPart{checkedField(name_, layout(), condition), condition.byDigits}, condition.value);
    // One index serves the same fields in any order.
    std::ranges::sort(wanted_, {}, &decltype(wanted_)::value_type::first);

    wantedParts_.clear();
    wantedKey_.clear();
    bool possible = true;
    for (const auto& [part, value] : wanted_) {
        wantedParts_.push_back(part);
        possible = codec_.addValueToKey(*value, part, wantedKey_) && possible;
    }
    return possible;
}

const std::string& TableFile::keyOf(std::string_view record, int number, const KeyParts& parts) {
    // The buffer is shared, so a result lasts only until the next call.
    storedKey_.clear();
    for (const KeyPart part : parts)
        codec_.addStoredToKey(record, number, part, storedKey_);
    return storedKey_;
}

const KeyIndex& TableFile::indexBy(const KeyParts& parts) {
    dropStaleIndexes();
    if (const auto found = indexes_.find(parts); found != indexes_.end())
        return found->second;

    KeyIndex index(records_.count());
    records_.scan([&](int number, std::string_view record) {
        if (record.front() != deletedMark)
            index.add(number, keyOf(record, number, parts));
    });
    dropStaleIndexes();  // the scan may have noticed a write
    // Stored only after the stale ones are gone: the new index already rests on what the scan
    // read, and would otherwise be dropped with them.
    return indexes_.emplace(parts, std::move(index)).first->second;
}

void TableFile::dropStaleIndexes() {
    if (std::exchange(indexedGeneration_, records_.generation()) != records_.generation())
        indexes_.clear();
}

void TableFile::reindex(int number, std::string_view record) {
    dropStaleIndexes();
    std::vector<std::int64_t> blocks;
    codec_.addMemoBlocks(record, blocks);
    // Comes before the indexes, because building a key may read a long text and ask where the next
    // one starts.
    memoStarts_.written(blocks, knownRecords());
    try {
        for (auto& [parts, index] : indexes_) {
            index.remove(number);
            if (record.front() != deletedMark)
                index.add(number, keyOf(record, number, parts));
        }
    } catch (...) {
        // The record is already written by now, but some indexes may lack it. Without them, the
        // next search builds its index anew.
        indexes_.clear();
        throw;
    }
}

Lock TableFile::lockForWrite(int number) {
    Lock lock = records_.lockRecord(number, writePatience);
    if (!lock)
        failOnRecord(number, "is locked by another workstation");
    return lock;
}

void TableFile::rewrite(int number, const std::function<void(std::string&)>& edit) {
    refuseIfDamaged(records_.identity(), records_.path());
    const Lock lock = lockForWrite(number);
    // Taken after the record's lock, so that waiting for a busy record does not keep others out of
    // the whole table. The stored bytes are read only now, when no one can change them.
    const Lock writing = records_.beginWrite();
    const ScopedValue underWrite(writing_, true);
    const std::string old = records_.storedRecord(number);
    std::string record = old;
    // An error raised here leaves the table's file as it was, since only the copy has been
    // touched.
    edit(record);
    records_.overwrite(number, old, record);
    reindex(number, record);
}

void TableFile::failOnRecord(int number, const std::string& problem) const {
    throw RuntimeError(records_.path() + ": the record " + std::to_string(number) + ' ' + problem);
}

}  // namespace vostrel::dbf
