#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/storage/dbf/field_codec.hpp"
#include "platform/storage/dbf/key_index.hpp"
#include "platform/storage/dbf/memo_starts.hpp"
#include "platform/storage/dbf/record_file.hpp"
#include "platform/storage/table.hpp"

namespace vostrel::dbf {

/// The values in a table's file, by record number, and the indexes over them. All its cursors share it.
///
/// Once a read finds the file or its memos damaged, the table is marked so for the rest of the runtime, and
/// every write raises an error. The record file and the codec mark it where they find the damage.
class TableFile {
public:
    explicit TableFile(const std::string& path);

    std::string_view name() const { return name_; }
    const Layout& layout() const { return records_.header().layout; }
    RecordFile& records() { return records_; }

    bool isDeleted(int number) { return records_.record(number).front() == deletedMark; }
    Value read(int number, std::size_t field) { return codec_.read(records_.record(number), number, field); }
    /// The numbers of the records that meet all the conditions, ascending.
    std::vector<int> find(std::span<const Condition> conditions);

    void write(int number, std::span<const Change> changes);
    void erase(int number);
    /// The new record is the last one. Answers its lock.
    Lock append(std::span<const Change> changes);
    // The undo of a group of writes reads and writes records as bytes, under the table's write lock, and a table
    // that is marked damaged takes them too: they put back what the table held before the group.

    /// What a record holds. Past the count, what the place right past it holds, where a writer that was stopped may
    /// have left an append that it did not count.
    struct Held {
        enum class Place { counted, uncounted, beyond } place;
        std::string bytes;
    };
    Held held(int number);
    /// Writes a record's bytes as they were before. The place right past the count is marked as the end instead.
    void putBack(int number, std::string_view before);

private:
    std::optional<std::int64_t> nextMemoStart(std::int64_t block, bool afresh);
    MemoStarts::Records knownRecords();

    using KeyParts = std::vector<KeyPart>;

    bool composeWantedKey(std::span<const Condition> conditions);
    const std::string& keyOf(std::string_view record, int number, const KeyParts& parts);
    const KeyIndex& indexBy(const KeyParts& parts);
    void dropStaleIndexes();
    void reindex(int number, std::string_view record);
    Lock lockForWrite(int number);
    void rewrite(int number, const std::function<void(std::string& record)>& edit);
    [[noreturn]] void failOnRecord(int number, const std::string& problem) const;

    RecordFile records_;
    FieldCodec codec_;
    std::string name_;
    std::map<KeyParts, KeyIndex> indexes_;
    std::uint64_t indexedGeneration_ = 0;
    MemoStarts memoStarts_;
    bool writing_ = false;

    // Kept between queries only for their memory.
    std::vector<std::pair<KeyPart, const Value*>> wanted_;
    KeyParts wantedParts_;
    std::string wantedKey_;
    std::string storedKey_;
};

/// The process's one table in the file at a path, which all its cursors share; null when there is no such file. A
/// file that is damaged raises an error that names it. Made where the tables are opened.
std::shared_ptr<TableFile> findTableFile(const std::string& path);

}  // namespace vostrel::dbf
