#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/dbf/binary_file.hpp"
#include "platform/storage/dbf/header.hpp"

namespace vostrel::dbf {

class RecordFile;

/// Told of each write to a record before it is made, while writers are kept out of the file: the record's bytes
/// before and after, and none before for one that is appended. It may refuse the write by raising an error.
using BeforeRecordWrite = void (*)(const RecordFile& file, int number, std::string_view before, std::string_view after);
/// Whom the record files tell; no one until set.
BeforeRecordWrite& beforeRecordWrite();

/// The records of a table's file as bytes, shared with other processes.
///
/// The pages that were read are kept until someone else writes to the file. They are copies: a mapping
/// would show half-written records, and kill the process when another program cuts the file short.
/// Writers take turns by the lock of the header, and keep readers out with it.
class RecordFile {
public:
    explicit RecordFile(std::string path);

    const std::string& path() const { return reader_.path(); }
    /// The folder that the file is in.
    const std::string& folder() const { return folder_; }
    const FileStamp::Identity& identity() const { return stamp_.identity; }
    const Header& header() const { return header_; }
    int count() const { return count_; }
    /// Another number whenever a write by someone else has been noticed.
    std::uint64_t generation() const { return generation_; }

    /// Notices what others have written, given the stamp that the path has now. False when another table is there.
    bool catchUp(const FileStamp& now);
    /// The same, but a table that was replaced or removed raises an error.
    void catchUp();

    /// With its mark; valid until the next call of any other function.
    std::string_view record(int number);
    /// A walk in record order goes on from this record. One through a large table does not keep the pages it loads.
    void walkPast(int number);
    /// Visits every record in order, and keeps none.
    void scan(const std::function<void(int number, std::string_view record)>& visit);
    /// Visits the records from `first` on that it knows of, as the file has them now, without catching up, so
    /// that no record handed out before goes stale. It may be called from within a scan, or under a write. Their
    /// marks are not checked.
    void scanKnown(int first, const std::function<void(std::string_view record)>& visit, bool underWrite);

    /// False when another workstation has held the record all that time.
    Lock lockRecord(int number, std::chrono::milliseconds patience);
    /// Whether this process holds the record's lock.
    bool holdsLockOf(int number) const;

    /// Keeps out all other readers and writers, and catches up. The next five are called under it.
    Lock beginWrite();
    std::string storedRecord(int number) const;
    void overwrite(int number, std::string_view old, std::string_view record);
    void append(std::string_view record);
    /// What the place of the record right past the count holds, as far as the file goes, where a writer that was
    /// stopped may have left an append that it did not count.
    std::string uncountedRecord() const;
    /// Marks that place as the end, so that no program that reads up to the end mark takes it for a record.
    void hideUncountedRecord();

private:
    bool seemsUnchanged(const FileStamp& now);
    bool reload();
    void reloadOrFail();
    [[noreturn]] void failAsReplaced() const;
    bool runsAhead(const Preamble& preamble, std::int64_t fileSize) const;
    int checkedCount(const Preamble& preamble, std::int64_t fileSize) const;
    void remember(const FileStamp& stamp);
    void dropPages();
    void loadPage(std::size_t page);
    std::string readRecords(int first, int atMost) const;
    std::int64_t offsetOf(std::int64_t number) const;
    void openForWriting();
    void writePreamble(int count);
    void keep(int number, std::string_view record);

    BinaryFile reader_;
    std::string folder_;
    std::optional<BinaryFile> writer_;
    std::shared_ptr<LockFile> locks_;
    Header header_;
    int recordsInPage_;

    Preamble preamble_;
    FileStamp stamp_;
    /// When any further write is sure to change the stamp; none once the preamble was checked after that.
    std::optional<std::chrono::steady_clock::time_point> stampSettles_;
    int count_ = 0;
    std::uint64_t generation_ = 0;
    bool scanning_ = false;

    std::vector<std::string> pages_;
    std::size_t loadedPages_ = 0;
    std::size_t newestPage_ = 0;
};

}  // namespace vostrel::dbf
