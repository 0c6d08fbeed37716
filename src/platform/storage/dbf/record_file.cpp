/*
 * Serves a table's records from pages in memory while other processes may write to the same file.
 * The pages hold as long as the file's stamp and preamble match what was last seen. When they
 * differ, the preamble is read again under a lock, the pages are dropped and the generation rises,
 * which tells callers that what they derived from the records is stale. Writing starts with
 * beginWrite, whose lock must last until the last byte is out. After its own writes the code takes
 * over the new stamp and patches the loaded page, so these cost no reload.
 */
#include "platform/storage/dbf/record_file.hpp"

#include <algorithm>
#include <filesystem>
#include <limits>

#include "platform/runtime/cursor.hpp"
#include "platform/runtime/scope_exit.hpp"
#include "platform/storage/dbf/damage_marks.hpp"

namespace vostrel::dbf {
namespace {

using namespace std::chrono_literals;

/// The byte that is locked for the header. That of a record is further on by its number.
constexpr std::int64_t headerPlace = 1'000'000'000;

constexpr std::size_t pageSize = std::size_t{32} * 1024;
// Full pages of 32 KiB come to 256 MiB here, and to 16 MiB for the limit on walks below.
constexpr std::size_t mostPages = 8192;
constexpr std::size_t pagesKeptByWalks = 512;
constexpr std::uint32_t mostRecords = std::numeric_limits<int>::max() / 2;

/// For how long further writes may leave a file's time as it is.
std::chrono::milliseconds clockTick(const FileStamp& stamp) {
    // Some file systems keep times in steps of two seconds, and a time without a fraction hints at
    // one. A finer time that falls on a whole second by chance only makes the wait longer.
    const bool wholeSeconds = stamp.changed % 1s == 0s;
    return wholeSeconds ? 2100ms : 50ms;
}

void tellOfWrite(const RecordFile& file, int number, std::string_view before, std::string_view after) {
    if (const BeforeRecordWrite told = beforeRecordWrite())
        told(file, number, before, after);
}

}  // namespace

BeforeRecordWrite& beforeRecordWrite() {
    static BeforeRecordWrite told = nullptr;
    return told;
}

RecordFile::RecordFile(std::string path)
    : reader_(std::move(path), BinaryFile::Access::read),
      folder_(std::filesystem::path(reader_.path()).parent_path().string()),
      header_(Header::read(reader_)),
      recordsInPage_(static_cast<int>(std::max<std::size_t>(pageSize / header_.recordSize, 1))),
      preamble_(reader_) {
    // The header and the preamble were read above without a lock, perhaps in the middle of a
    // write. The reload compares the signature and reads the preamble again, now with writers kept
    // out.
    const ReadLock reading = reader_.lockForReading(headerPlace, writePatience);
    reloadOrFail();
}

bool RecordFile::catchUp(const FileStamp& now) {
    if (now.identity != stamp_.identity)
        return false;
    // Looking without a lock first spares an untouched table the locking. A difference is only a
    // hint, which reload checks again under the lock.
    if (seemsUnchanged(now))
        return true;
    const ReadLock reading = reader_.lockForReading(headerPlace, writePatience);
    return reload();
}

void RecordFile::catchUp() {
    if (const auto now = FileStamp::of(path()); !now || !catchUp(*now))
        failAsReplaced();
}

std::string_view RecordFile::record(int number) {
    // Numbers start at 1: with 327 records to a page, record 328 has place 0 on page 1.
    const auto page = static_cast<std::size_t>((number - 1) / recordsInPage_);
    if (page >= pages_.size() || pages_[page].empty())
        loadPage(page);
    // Tested after the load, which may have noticed a write and changed the count.
    if (number > count_)
        failAsReplaced();
    const auto place = static_cast<std::size_t>((number - 1) % recordsInPage_);
    return std::string_view(pages_[page]).substr(place * header_.recordSize, header_.recordSize);
}

void RecordFile::walkPast(int number) {
    const auto page = static_cast<std::size_t>((number - 1) / recordsInPage_);
    // The number of loaded pages is tested before the page is looked up: after dropPages,
    // newestPage_ may name a page past the end of pages_.
    if (number % recordsInPage_ == 0 && page == newestPage_ && loadedPages_ > pagesKeptByWalks &&
        !pages_[page].empty()) {
        std::string().swap(pages_[page]);
        --loadedPages_;
    }
}

void RecordFile::scan(const std::function<void(int, std::string_view)>& visit) {
    // Held for the whole scan, so that all visits see one state of the file. A visitor must not
    // load a page through record(), which would take the lock again.
    const ReadLock reading = reader_.lockForReading(headerPlace, writePatience);
    reloadOrFail();
    const ScopedValue scanning(scanning_, true);
    for (int number = 1; number <= count_;) {
        const std::string records = readRecords(number, recordsInPage_);
        for (std::size_t start = 0; start < records.size(); start += header_.recordSize)
            visit(number++, std::string_view(records).substr(start, header_.recordSize));
    }
}

void RecordFile::scanKnown(int first, const std::function<void(std::string_view)>& visit, bool underWrite) {
    const auto walk = [&] {
        for (int from = first; from <= count_; from += recordsInPage_) {
            // With 327 records to a page, 700 known and `first` at 600, a single read fetches the
            // last 101.
            const auto wanted = static_cast<std::size_t>(std::min(count_ - from + 1, recordsInPage_));
            const std::string records = reader_.read(offsetOf(from), wanted * header_.recordSize);
            for (std::size_t start = 0; start < records.size(); start += header_.recordSize)
                visit(std::string_view(records).substr(start, header_.recordSize));
        }
    };
    // A read lock does not nest, and waits for the lock of a write.
    if (scanning_ || underWrite)
        return markingDamage(identity(), walk);
    const ReadLock reading = reader_.lockForReading(headerPlace, writePatience);
    markingDamage(identity(), walk);
}

Lock RecordFile::lockRecord(int number, std::chrono::milliseconds patience) {
    openForWriting();
    // Record 5 is locked at byte 1,000,000,005. As numbers start at 1, none falls on the header's
    // own byte.
    return locks_->lock(headerPlace + number, patience);
}

bool RecordFile::holdsLockOf(int number) const {
    return locks_ && locks_->holds(headerPlace + number);
}

Lock RecordFile::beginWrite() {
    openForWriting();
    Lock writing = locks_->lock(headerPlace, writePatience);
    if (!writing)
        throw RuntimeError(path() + ": is locked by another workstation");
    // What is written to a file that has lost its name is lost.
    const auto now = FileStamp::of(path());
    if (!now || now->identity != stamp_.identity)
        failAsReplaced();
    // The reload runs under the write lock itself; catchUp would ask for a read lock and wait for
    // the one held here.
    if (!seemsUnchanged(*now))
        reloadOrFail();
    return writing;
}

std::string RecordFile::storedRecord(int number) const {
    if (number > count_)
        failAsReplaced();
    return readRecords(number, 1);
}

void RecordFile::overwrite(int number, std::string_view old, std::string_view record) {
    // Narrows the write to the span that differs: from ABCDEF to ABXYEF, first is 2 and end is 4,
    // so only XY is written. Equal records give first >= end and leave the file alone. Both must
    // have the same length.
    const auto first = std::ranges::mismatch(old, record).in1 - old.begin();
    const auto end = old.rend() - std::mismatch(old.rbegin(), old.rend(), record.rbegin()).first;
    if (first < end) {
        const auto changed = [&](std::string_view bytes) {
            return std::string_view(bytes.begin() + first, bytes.begin() + end);
        };
        tellOfWrite(*this, number, old, record);
        // The write is counted first, so that others notice it even if this process is killed at once.
        writePreamble(count_);
        writer_->write(offsetOf(number) + first, changed(record), changed(old));
        // Without this, the next look would take this write for someone else's and drop all pages.
        remember(reader_.stamp());
    }
    keep(number, record);
}

void RecordFile::append(std::string_view record) {
    tellOfWrite(*this, count_ + 1, {}, record);
    const std::int64_t offset = offsetOf(count_ + 1);
    // Some programs read up to the end mark and ignore the count, so the mark stays until the record is whole.
    const std::string hidden = endMark + std::string(record.substr(1)) + endMark;
    // The place may hold an end mark, an uncounted record or nothing at all, so what is read back
    // may be shorter than what is written.
    writer_->write(offset, hidden, reader_.readUpTo(offset, hidden.size()));
    writer_->write(offset, record.substr(0, 1), std::string(1, endMark));
    // Counted last, unlike in overwrite: a stop before this line leaves a whole record uncounted,
    // not a count that the file cannot meet.
    writePreamble(count_ + 1);
    remember(reader_.stamp());
    keep(++count_, record);
}

std::string RecordFile::uncountedRecord() const {
    return reader_.readUpTo(offsetOf(count_ + 1), header_.recordSize);
}

void RecordFile::hideUncountedRecord() {
    const std::string held = uncountedRecord();
    if (held.empty() || held.front() == endMark)
        return;
    writePreamble(count_);
    writer_->write(offsetOf(count_ + 1), std::string(1, endMark), held.substr(0, 1));
    remember(reader_.stamp());
}

/// A file's time is too coarse to tell a write from the one just before. Until it can, the count of writes does.
bool RecordFile::seemsUnchanged(const FileStamp& now) {
    if (now != stamp_)
        return false;
    if (!stampSettles_)
        return true;
    // The clock is read before the preamble. The other way round, a write between the two that
    // left the stamp as it was would be missed now, and later too, once stampSettles_ is cleared.
    const bool settled = std::chrono::steady_clock::now() > *stampSettles_;
    if (markingDamage(identity(), [&] { return Preamble(reader_); }) != preamble_)
        return false;
    if (settled)
        stampSettles_.reset();
    return true;
}

/// Called while writers are kept out. False when the file now holds another table.
bool RecordFile::reload() {
    const FileStamp now = reader_.stamp();
    if (seemsUnchanged(now))
        return true;
    // Before the first reload, the table has no identity of its own yet.
    return markingDamage(now.identity, [&] {
        if (Header::readSignature(reader_) != header_.signature)
            return false;
        Preamble preamble(reader_);
        FileStamp seen = now;
        // The count may have been raised before the record arrived. Each try takes the stamp
        // before the preamble, so a write in between shows as a changed stamp next time.
        if (runsAhead(preamble, now.size))
            waitForAppend([&] {
                seen = reader_.stamp();
                preamble = Preamble(reader_);
                return !runsAhead(preamble, seen.size);
            });
        // Raises its errors before any member is changed, so a failed reload leaves the former
        // count, pages and generation together.
        count_ = checkedCount(preamble, seen.size);
        preamble_ = std::move(preamble);
        remember(seen);
        dropPages();
        ++generation_;
        return true;
    });
}

void RecordFile::reloadOrFail() {
    if (!reload())
        failAsReplaced();
}

void RecordFile::failAsReplaced() const {
    throw RuntimeError(path() + ": was replaced or removed while it was open");
}

/// True when the header counts records that the file does not hold (yet).
bool RecordFile::runsAhead(const Preamble& preamble, std::int64_t fileSize) const {
    const std::uint32_t count = preamble.recordCount();
    return count > mostRecords || fileSize < offsetOf(std::int64_t{count} + 1);
}

// With a header of 97 bytes, records of 50 and a count of 10, the records end at 597. A file below
// that is cut short. Up to 648 bytes there is room for one uncounted record and an end mark; a
// longer file needs the end mark at 597.
int RecordFile::checkedCount(const Preamble& preamble, std::int64_t fileSize) const {
    const std::uint32_t count = preamble.recordCount();
    const std::int64_t end = offsetOf(std::int64_t{count} + 1);
    if (runsAhead(preamble, fileSize))
        failAsDamaged(path(), "it is cut short");
    // A writer that was killed leaves one record uncounted at most. Appending would destroy any further ones.
    if (fileSize > offsetOf(std::int64_t{count} + 2) + 1 && reader_.read(end, 1).front() != endMark)
        failAsDamaged(path(), "it has more records than its header says");
    return static_cast<int>(count);
}

void RecordFile::remember(const FileStamp& stamp) {
    stamp_ = stamp;
    stampSettles_ = std::chrono::steady_clock::now() + clockTick(stamp);
}

void RecordFile::dropPages() {
    pages_.clear();
    loadedPages_ = 0;
}

void RecordFile::loadPage(std::size_t page) {
    const ReadLock reading = reader_.lockForReading(headerPlace, writePatience);
    // Any change found here drops the older pages first, so pages from two states of the file
    // never stand side by side.
    reloadOrFail();
    if (loadedPages_ >= mostPages)
        dropPages();
    pages_.resize(std::max(pages_.size(), page + 1));
    pages_[page] = readRecords(static_cast<int>(page) * recordsInPage_ + 1, recordsInPage_);
    ++loadedPages_;
    newestPage_ = page;
}

std::string RecordFile::readRecords(int first, int atMost) const {
    return markingDamage(identity(), [&] {
        // Of 700 records, 46 are left from number 655 on; a start past the count gives an empty
        // string.
        const auto wanted = static_cast<std::size_t>(std::clamp(count_ - first + 1, 0, atMost));
        std::string records = reader_.read(offsetOf(first), wanted * header_.recordSize);
        for (std::size_t start = 0; start < records.size(); start += header_.recordSize)
            if (records[start] != liveMark && records[start] != deletedMark)
                failAsDamaged(path(), "record " + std::to_string(first + static_cast<int>(start / header_.recordSize)) +
                                          " is garbled");
        return records;
    });
}

// For the count plus one this is where the last record ends, and where the next one goes.
std::int64_t RecordFile::offsetOf(std::int64_t number) const {
    return static_cast<std::int64_t>(header_.size) + (number - 1) * static_cast<std::int64_t>(header_.recordSize);
}

void RecordFile::openForWriting() {
    if (locks_)
        return;
    writer_.emplace(path(), BinaryFile::Access::write);
    // The path is opened anew and may lead to another file by now. Since locks_ is still unset
    // then, a later call tries again.
    if (writer_->stamp().identity != stamp_.identity)
        failAsReplaced();
    locks_ = LockFile::at(path());
}

void RecordFile::writePreamble(int count) {
    Preamble next = preamble_.afterWrite(count);
    // preamble_ moves on only after the write has succeeded, so it keeps matching the last one
    // known to be in the file.
    writer_->write(0, next.bytes(), preamble_.bytes());
    preamble_ = std::move(next);
}

/// Puts a record that was written into its page, if that is loaded. A new one goes to the page's end.
void RecordFile::keep(int number, std::string_view record) {
    const auto page = static_cast<std::size_t>((number - 1) / recordsInPage_);
    const auto place = static_cast<std::size_t>((number - 1) % recordsInPage_);
    // With 5 records in the page, an appended sixth has place 5, which is the string's very end,
    // so replace adds it. A page not loaded is left for loadPage to read.
    if (page < pages_.size() && !pages_[page].empty())
        pages_[page].replace(place * record.size(), record.size(), record);
}

}  // namespace vostrel::dbf
