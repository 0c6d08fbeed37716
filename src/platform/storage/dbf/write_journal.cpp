#include "platform/storage/dbf/write_journal.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <ranges>
#include <set>
#include <string_view>
#include <thread>

#include "platform/runtime/files.hpp"
#include "platform/runtime/runtime.hpp"
#include "platform/runtime/scope_exit.hpp"
#include "platform/storage/dbf/header.hpp"
#include "platform/storage/dbf/table_file.hpp"

// A journal is the file "cofanie-<process>-<random>.jrn" in the journals' folder. It begins with the line of
// `heading`, and then holds one entry for each write, in the order in which they were made:
//
//     <kind> <record number> <length of the path> <length of a record> <check of the line> <check of the rest>\n
//     <path><before><after>\n
//
// where the kind is O for a record written over, with its bytes before and after, or A for one appended, with its
// bytes after alone, and the path is the table's within the journal's folder. The checks are FNV-1a sums, in hex, of
// the line before them and of the bytes after it. An entry is written whole before its write is made, so one that is
// cut short at the end was never made; one that is garbled makes the journal unreadable, and it stays.
//
// A process makes its journal for its first group, and cuts it back to its heading as each group is kept or undone.
// It holds the lock of the journal's first byte for as long as it lives: a journal whose lock can be taken is that of
// a process that died, and its entries are a group that was neither kept nor undone. It is made only where no file has
// its name, which has a random part, so no journal ever takes the name of another, even one of a process of the same
// number in another container or on another machine. It is locked before its heading is written, and one found with
// no more than that and unlocked is removed. Entries are written to the system, not flushed to the disk: they outlast
// the process, not the machine.
namespace vostrel::dbf {
namespace {

using namespace std::chrono_literals;

constexpr std::string_view heading = "vostrel undo journal 2\n";
constexpr std::string_view prefix = "cofanie-";
constexpr std::string_view extension = ".jrn";
/// How long an undo waits for each record that a workstation holds, before it is left to the next try.
constexpr std::chrono::milliseconds undoPatience = 2s;

struct Entry {
    char kind;
    /// The table's path within the journal's folder.
    std::string table;
    int number;
    std::string before;
    std::string after;

    /// What the record held before the write: an appended one is deleted, or past the count.
    std::string undone() const { return kind == 'O' ? before : std::string(1, deletedMark) + after.substr(1); }
};

/// Goes on from the sum of the bytes before these, if any.
std::uint32_t checkOf(std::string_view bytes, std::uint32_t sum = 2'166'136'261U) {
    for (const char byte : bytes)
        sum = (sum ^ static_cast<unsigned char>(byte)) * 16'777'619U;
    return sum;
}

std::string hex(std::uint32_t number) {
    char text[9];
    std::snprintf(text, sizeof text, "%08x", number);
    return text;
}

std::string entryBytes(const Entry& entry) {
    std::string line = std::string(1, entry.kind) + ' ' + std::to_string(entry.number) + ' ' +
                       std::to_string(entry.table.size()) + ' ' + std::to_string(entry.after.size());
    const std::uint32_t restCheck = checkOf(entry.after, checkOf(entry.before, checkOf(entry.table)));
    line += ' ' + hex(checkOf(line)) + ' ' + hex(restCheck) + '\n';
    line.reserve(line.size() + entry.table.size() + entry.before.size() + entry.after.size() + 1);
    return line.append(entry.table).append(entry.before).append(entry.after).append("\n");
}

/// A path within a folder that stays in it: no folder above, no root, no empty names.
bool staysWithin(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.back() == '/' || path.find('\\') != std::string_view::npos ||
        path.find('\0') != std::string_view::npos)
        return false;
    for (const auto name : std::views::split(path, '/')) {
        const std::string_view part(name.begin(), name.end());
        if (part.empty() || part == "." || part == "..")
            return false;
    }
    return true;
}

/// The entries that were written whole, in their order; none when the journal cannot be read.
std::optional<std::vector<Entry>> parsedEntries(std::string_view bytes) {
    constexpr std::size_t longestLine = 80;
    if (!bytes.starts_with(heading))
        return std::nullopt;
    bytes.remove_prefix(heading.size());
    std::vector<Entry> entries;
    while (!bytes.empty()) {
        const std::size_t lineEnd = bytes.find('\n');
        if (lineEnd == std::string_view::npos)  // cut short, unless it is garbled
            return bytes.size() <= longestLine ? std::optional(entries) : std::nullopt;
        if (lineEnd > longestLine)
            return std::nullopt;
        const std::string line(bytes.substr(0, lineEnd));
        Entry entry{};
        std::size_t pathSize = 0;
        std::size_t recordSize = 0;
        unsigned lineCheck = 0;
        unsigned restCheck = 0;
        int used = 0;
        if (std::sscanf(line.c_str(), "%c %d %zu %zu %8x %8x%n", &entry.kind, &entry.number, &pathSize, &recordSize,
                        &lineCheck, &restCheck, &used) != 6 ||
            static_cast<std::size_t>(used) != line.size() || line.size() < 18 ||
            checkOf(std::string_view(line).substr(0, line.size() - 18)) != lineCheck ||
            (entry.kind != 'O' && entry.kind != 'A') || entry.number < 1 || recordSize < 1 || pathSize > bytes.size() ||
            recordSize > bytes.size())
            return std::nullopt;
        const std::size_t records = entry.kind == 'O' ? 2 : 1;
        const std::size_t size = lineEnd + 1 + pathSize + records * recordSize + 1;
        if (bytes.size() < size)
            return entries;  // cut short as it was written: its write was never made
        const std::string_view rest = bytes.substr(lineEnd + 1, size - lineEnd - 2);
        if (bytes[size - 1] != '\n' || checkOf(rest) != restCheck)
            return std::nullopt;
        entry.table = rest.substr(0, pathSize);
        if (!staysWithin(entry.table))
            return std::nullopt;
        if (entry.kind == 'O')
            entry.before = rest.substr(pathSize, recordSize);
        entry.after = rest.substr(pathSize + (records - 1) * recordSize, recordSize);
        entries.push_back(std::move(entry));
        bytes.remove_prefix(size);
    }
    return entries;
}

/// Whether the path still names the open file.
bool isNamed(int descriptor, const std::string& path) {
    struct stat opened {};
    struct stat named {};
    return fstat(descriptor, &opened) == 0 && stat(path.c_str(), &named) == 0 && opened.st_ino == named.st_ino &&
           opened.st_dev == named.st_dev;
}

bool lockFirstByte(int descriptor) {
    struct flock range {};
    range.l_type = F_WRLCK;
    range.l_whence = SEEK_SET;
    range.l_len = 1;
    return fcntl(descriptor, F_OFD_SETLK, &range) == 0;
}

void tell(const std::string& text) {
    if (const UndoNotes notes = undoNotes())
        notes(text);
}

std::string folderFor(const std::string& tableFolder) {
    // The firm's is native as it is set.
    return journalFolder().empty() ? nativePath(tableFolder) : journalFolder();
}

/// Why a group cannot be undone whole now.
struct Obstacle {
    std::string text;
    /// Whether it lasts until the user acts, as a table changed since does; a record that a workstation holds does not.
    bool lasting;
};

using Tables = std::map<std::string, std::shared_ptr<TableFile>>;

/// The tables that the entries name, within the folder; none where one is missing or cannot be opened.
Tables tablesOf(const std::string& folder, const std::vector<Entry>& entries, std::vector<Obstacle>& obstacles) {
    Tables tables;
    for (const Entry& entry : entries) {
        if (tables.contains(entry.table))
            continue;
        std::shared_ptr<TableFile>& table = tables[entry.table];
        try {
            table = findTableFile(nativePath(folder + '/' + entry.table));
            if (!table)
                obstacles.push_back({entry.table + " is missing", true});
        } catch (const std::exception& error) {
            obstacles.push_back({error.what(), true});
        }
    }
    return obstacles.empty() ? tables : Tables();
}

/// Why a record that the entries from `first` to `last` wrote cannot be put back; nothing when it holds what `last`
/// left, or already what it held before `first`. `last` may be the group's last write, which may have been stopped
/// before it was made, or half way.
std::optional<std::string> whyNotAsLeft(const Entry& first, const Entry& last, bool lastOfGroup,
                                        const TableFile::Held& now) {
    using Place = TableFile::Held::Place;
    const std::string gone = "is gone: the table has fewer records than the group left (it was packed or replaced)";
    if (now.place == Place::beyond)
        return gone;
    if (now.place == Place::uncounted) {
        // An append stopped before its count: the undo hides what it left.
        const bool leftByIt = now.bytes.empty() || now.bytes.front() == endMark || now.bytes == last.after;
        return first.kind == 'A' && &first == &last && leftByIt ? std::nullopt : std::optional(gone);
    }
    if (now.bytes == last.after || now.bytes == first.undone())
        return std::nullopt;
    const auto fromEither = [&](std::size_t at) {
        return now.bytes[at] == last.before[at] || now.bytes[at] == last.after[at];
    };
    const bool halfWritten = lastOfGroup && last.kind == 'O' && now.bytes.size() == last.after.size() &&
                             std::ranges::all_of(std::views::iota(std::size_t{0}, now.bytes.size()), fromEither);
    return halfWritten ? std::nullopt : std::optional<std::string>("has been written since the group wrote it");
}

/// Undoes the entries, last first, whole or not at all: each record must still hold what the group left in it, or
/// already what it held before. Each record stays locked from the check to its undo, and they are locked in the order
/// of their tables and numbers, as every undo locks them. Answers what stands in the way, none once all is undone.
/// `undone` is told after each entry is.
std::vector<Obstacle> undoWhole(const std::string& folder, const std::vector<Entry>& entries,
                                const std::function<void()>& undone) {
    std::vector<Obstacle> obstacles;
    Tables tables = tablesOf(folder, entries, obstacles);
    if (!obstacles.empty())
        return obstacles;

    // The first and the last entry of each record.
    std::map<std::pair<std::string, int>, std::pair<const Entry*, const Entry*>> records;
    for (const Entry& entry : entries)
        records.try_emplace({entry.table, entry.number}, &entry, &entry).first->second.second = &entry;
    std::vector<Lock> held;
    for (const auto& [record, firstAndLast] : records) {
        const auto& [table, number] = record;
        const std::string named = table + ": the record " + std::to_string(number) + ' ';
        Lock lock = tables[table]->records().lockRecord(number, undoPatience);
        if (!lock) {
            obstacles.push_back({named + "is held by another workstation", false});
            continue;
        }
        held.push_back(std::move(lock));
        const auto& [first, last] = firstAndLast;
        try {
            if (const auto why = whyNotAsLeft(*first, *last, last == &entries.back(), tables[table]->held(number)))
                obstacles.push_back({named + *why, true});
        } catch (const std::exception& error) {
            obstacles.push_back({error.what(), true});
        }
    }
    if (!obstacles.empty())
        return obstacles;

    for (const Entry& entry : std::ranges::reverse_view(entries)) {
        tables[entry.table]->putBack(entry.number, entry.undone());
        undone();
    }
    return obstacles;
}

/// The user's part, once a group cannot be undone whole.
std::string whatIsLeft(const std::string& journal, const std::vector<Entry>& entries,
                       const std::vector<Obstacle>& obstacles) {
    std::set<std::string> tables;
    for (const Entry& entry : entries)
        tables.insert(entry.table);
    std::string text = journal +
                       ": a group of writes that was stopped half done cannot be undone whole, so none of it "
                       "is undone, and its journal stays; ";
    for (const Obstacle& obstacle : obstacles)
        text += obstacle.text + "; ";
    if (tables.empty()) {
        text += "which tables it wrote cannot be told. Until it is undone, no group of writes begins. ";
    } else {
        text += "it wrote ";
        for (const std::string& table : tables)
            text += table + (table == *tables.rbegin() ? "" : ", ");
        text += ". Until it is undone, no group of writes begins, nor any write to a record that it wrote. ";
    }
    if (std::ranges::any_of(obstacles, &Obstacle::lasting))
        return text + "Restore " + (tables.empty() ? "the firm's tables" : "these tables") +
               " from a copy made before the stop, or put their records right by hand, and then remove the journal.";
    return text + "It is tried again at the next group of writes, once the workstation lets go of the record.";
}

/// A process's journal, locked by it for as long as it lives, and empty but for its heading between groups.
class Journal {
    static constexpr int mostTries = 100;

public:
    explicit Journal(std::string folder) : folder_(std::move(folder)), owner_(getpid()) {
        std::random_device random;
        for (int tries = 1;; ++tries) {
            const std::string name = std::string(prefix) + std::to_string(owner_) + '-' + hex(random()) + hex(random());
            path_ = nativePath(folder_ + '/' + name + std::string(extension));
            const int descriptor = open(path_.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (descriptor < 0 && (errno != EEXIST || tries == mostTries))
                failOnFile(path_, "cannot be made");
            if (descriptor < 0)
                continue;
            // Another process may have taken it, empty and unlocked, for one that a process left when it died, and
            // removed it.
            if (lockFirstByte(descriptor) && isNamed(descriptor, path_)) {
                try {
                    write(descriptor, 0, heading);
                } catch (...) {
                    close(descriptor);
                    unlink(path_.c_str());
                    throw;
                }
                descriptor_ = descriptor;
                end_ = std::ssize(heading);
                return;
            }
            close(descriptor);
            if (tries == mostTries)
                failOnFile(path_, "cannot be locked");
        }
    }
    Journal(const Journal&) = delete;
    Journal& operator=(const Journal&) = delete;

    /// A journal that a forked process took along stays its parent's, as does its lock.
    ~Journal() {
        if (isOwn() && entries_.empty() && !abandoned_)
            unlink(path_.c_str());
        close(descriptor_);
    }

    const std::string& folder() const { return folder_; }
    const std::string& path() const { return path_; }
    bool isOwn() const { return owner_ == getpid(); }
    std::size_t size() const { return entries_.size(); }

    void note(Entry entry) {
        const std::int64_t start = end_;
        const std::string bytes = entryBytes(entry);
        try {
            write(descriptor_, end_, bytes);
        } catch (...) {
            // What was written of the entry is cut away, so that the journal ends whole.
            if (ftruncate(descriptor_, end_) != 0)
                abandoned_ = true;
            throw;
        }
        end_ += std::ssize(bytes);
        entries_.emplace_back(std::move(entry), start);
    }

    std::vector<Entry> entriesFrom(std::size_t mark) const {
        std::vector<Entry> entries;
        for (const auto& entry : entries_ | std::views::drop(mark))
            entries.push_back(entry.first);
        return entries;
    }

    /// The journal no longer holds the last entry, so that a process that dies now does not undo it again over what
    /// others write next.
    void forgetLast() {
        cutAt(entries_.back().second);
        entries_.pop_back();
    }

    /// Forgets every entry: a process that dies from now on undoes none of their writes.
    void clear() {
        if (!entries_.empty())
            cutAt(std::ssize(heading));
        entries_.clear();
    }

    /// Left to the next group, here or in another process, to undo once this one lets go of it.
    void abandon() { abandoned_ = true; }

private:
    void write(int descriptor, std::int64_t offset, std::string_view bytes) const {
        for (std::size_t done = 0; done < bytes.size();) {
            const ssize_t count =
                pwrite(descriptor, bytes.data() + done, bytes.size() - done, offset + static_cast<std::int64_t>(done));
            if (count >= 0)
                done += static_cast<std::size_t>(count);
            else if (errno != EINTR)
                failOnFile(path_, "cannot be written");
        }
    }

    void cutAt(std::int64_t end) {
        if (ftruncate(descriptor_, end) != 0)
            failOnFile(path_, "cannot be written");
        end_ = end;
    }

    std::string folder_;
    pid_t owner_;
    std::string path_;
    int descriptor_ = -1;
    std::int64_t end_ = 0;
    std::vector<std::pair<Entry, std::int64_t>> entries_;
    bool abandoned_ = false;
};

/// The journals of the other processes as the last look into the folder found them, all locked by their owners: until
/// the folder changes or one of them is let go, no other process can have died in a group.
class OthersJournals {
public:
    OthersJournals() = default;
    OthersJournals(const OthersJournals&) = delete;
    OthersJournals& operator=(const OthersJournals&) = delete;
    ~OthersJournals() { forget(); }

    // The folder is asked through the descriptor that is held open, which is cheaper than its path. A folder put in the
    // place of that one is another, which a look goes into.

    bool mayHaveChanged(const std::string& folder) const { return folderMayHaveChanged(folder) || anyLetGo(); }

    /// Whether a journal may have been made or removed since the last look.
    bool folderMayHaveChanged(const std::string& folder) const {
        struct stat status {};
        return folder != folder_ || fstat(folderDescriptor_, &status) != 0 || status.st_nlink == 0 ||
               !sameTime(status.st_mtim, changed_) || !settled(status.st_mtim);
    }

    /// Whether the owner of a journal that the last look found has died.
    bool anyLetGo() const {
        return std::ranges::any_of(descriptors_, [](int descriptor) { return !isHeld(descriptor); });
    }

    /// Called before the folder is looked into, so that what changes meanwhile is seen next time.
    void lookingInto(const std::string& folder) {
        forget();
        struct stat status {};
        folderDescriptor_ = open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        if (folderDescriptor_ < 0 || fstat(folderDescriptor_, &status) != 0)
            return;
        folder_ = folder;
        changed_ = status.st_mtim;
    }

    /// `own`: this process's, which is found with the others so that it is seen let go once it is given up.
    void found(const std::string& path, bool own) {
        if (const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC); descriptor >= 0) {
            descriptors_.push_back(descriptor);
            if (own)
                ownDescriptor_ = descriptor;
        }
    }

    /// Waits, for a second at most, for the owners of those journals that `dying` picks by their bytes to let go of
    /// them. Whether one did.
    bool awaitDeath(const std::function<bool(std::string_view bytes)>& dying) const {
        using namespace std::chrono;
        for (const int descriptor : descriptors_) {
            // One that holds its heading alone is between groups.
            struct stat status {};
            if (descriptor == ownDescriptor_ || fstat(descriptor, &status) != 0 ||
                status.st_size <= std::ssize(heading) || !isHeld(descriptor))
                continue;
            std::string bytes(static_cast<std::size_t>(status.st_size), '\0');
            if (pread(descriptor, bytes.data(), bytes.size(), 0) != std::ssize(bytes) || !dying(bytes))
                continue;
            for (const auto end = steady_clock::now() + seconds(1); steady_clock::now() < end;) {
                std::this_thread::sleep_for(milliseconds(1));
                if (!isHeld(descriptor))
                    return true;
            }
        }
        return false;
    }

private:
    static bool isHeld(int descriptor) {
        struct flock range {};
        range.l_type = F_WRLCK;
        range.l_whence = SEEK_SET;
        range.l_len = 1;
        return fcntl(descriptor, F_OFD_GETLK, &range) == 0 && range.l_type != F_UNLCK;
    }

    static bool sameTime(const timespec& one, const timespec& other) {
        return one.tv_sec == other.tv_sec && one.tv_nsec == other.tv_nsec;
    }

    /// Whether a further change of the folder is sure to give it another time. The clock of files ticks coarsely, and
    /// some file systems keep whole seconds alone.
    static bool settled(const timespec& changed) {
        using namespace std::chrono;
        const auto time = seconds(changed.tv_sec) + nanoseconds(changed.tv_nsec);
        const auto tick = changed.tv_nsec == 0 ? milliseconds(2100) : milliseconds(50);
        return system_clock::now().time_since_epoch() - time > tick;
    }

    void forget() {
        for (const int descriptor : descriptors_)
            close(descriptor);
        descriptors_.clear();
        ownDescriptor_ = -1;
        if (folderDescriptor_ >= 0)
            close(folderDescriptor_);
        folderDescriptor_ = -1;
        folder_.clear();
    }

    std::string folder_;
    int folderDescriptor_ = -1;
    timespec changed_{};
    std::vector<int> descriptors_;
    int ownDescriptor_ = -1;
};

/// A dead process's group that the last look could not undo whole.
struct Stuck {
    std::string folder;
    std::string text;
    /// The native paths of the tables and the numbers of the records that it wrote.
    std::set<std::pair<std::string, int>> records;
};

struct JournalFolder {
    std::string path;
};

struct Journals {
    std::unique_ptr<Journal> own;
    /// Whether a group is open, whose writes are noted in `own`.
    bool inGroup = false;
    /// Whether a group's writes are being undone, which are noted nowhere.
    bool undoing = false;
    OthersJournals others;
    std::vector<Stuck> stuck;
    /// How a cursor's write that is being made looks for the groups of processes that died.
    enum class Looking { no, first, done } looking = Looking::no;
    /// The generation of each table as this process wrote it last, once it had found that no group that died since
    /// the look before could have written it.
    std::map<FileStamp::Identity, std::uint64_t> checked;
    /// The folder that was looked into for the group that is about to begin, while it takes its locks.
    std::string lookedBeforeGroup;
};

/// Stops a write, before it is made, so that the groups of processes that died may be undone first.
struct LookFirst {};

Journals& journals() {
    return Runtime::state<Journals>();
}

enum class Found { live, undone, stuck };

/// Undoes the journal at the path, whole, unless its owner lives, and removes it once it is undone.
Found undoIfAbandoned(const std::string& folder, const std::string& path, Journals& known) {
    const int descriptor = open(path.c_str(), O_RDWR | O_CLOEXEC);
    if (descriptor < 0) {
        if (errno == ENOENT)
            return Found::undone;
        failOnFile(path, "cannot be opened for writing");
    }
    const ScopeExit closing([&] { close(descriptor); });
    if (!lockFirstByte(descriptor))
        return Found::live;
    // Another process may have undone it between the opening and the lock.
    if (!isNamed(descriptor, path))
        return Found::undone;
    const std::string bytes = readFile(path).value_or("");
    // One that holds no more than the heading has no group, or is being made by a process that finds it gone once it
    // has locked it, and makes another.
    if (heading.starts_with(bytes)) {
        unlink(path.c_str());
        return Found::undone;
    }
    const std::optional<std::vector<Entry>> entries = parsedEntries(bytes);
    std::vector<Obstacle> obstacles;
    if (!entries) {
        obstacles.push_back({"its journal cannot be read, as its heading or one of its entries is garbled", true});
    } else {
        const ScopedValue undoing(known.undoing, true);
        obstacles = undoWhole(folder, *entries, [] {});
    }
    if (!obstacles.empty()) {
        Stuck stuck{folder, whatIsLeft(path, entries.value_or(std::vector<Entry>()), obstacles), {}};
        for (const Entry& entry : entries.value_or(std::vector<Entry>()))
            stuck.records.emplace(nativePath(folder + '/' + entry.table), entry.number);
        known.stuck.push_back(std::move(stuck));
        return Found::stuck;
    }
    if (unlink(path.c_str()) != 0 && errno != ENOENT)
        failOnFile(path, "cannot be removed");
    return Found::undone;
}

/// Whether it undid any group.
bool lookInto(const std::string& folder, Journals& known) {
    known.others.lookingInto(folder);
    known.stuck.clear();
    bool undone = false;
    for (const std::string& name : listFolder(folder)) {
        if (!name.starts_with(prefix) || !name.ends_with(extension))
            continue;
        // This process's own journal is among those whose owner lives.
        const std::string path = nativePath(folder + '/' + name);
        const Found found = undoIfAbandoned(folder, path, known);
        if (found == Found::live)
            known.others.found(path, known.own && known.own->isOwn() && known.own->path() == path);
        undone = undone || found == Found::undone;
    }
    return undone;
}

/// Looks for the groups of dead processes where they may be, and raises the error of one that is left. Answers
/// whether it undid any.
bool undoAbandoned(const std::string& folder, Journals& known) {
    const bool triedBefore =
        std::ranges::any_of(known.stuck, [&](const Stuck& stuck) { return stuck.folder == folder; });
    const bool undone = (triedBefore || known.others.mayHaveChanged(folder)) && lookInto(folder, known);
    for (const Stuck& stuck : known.stuck)
        if (stuck.folder == folder)
            throw RuntimeError(stuck.text);
    return undone;
}

/// The native path of a table within the journal's folder.
std::string withinFolder(const std::string& folder, const std::string& table) {
    const bool within = table.size() > folder.size() + 1 && table.starts_with(folder) && table[folder.size()] == '/';
    std::string path = within ? table.substr(folder.size() + 1) : "";
    if (!staysWithin(path))
        throw RuntimeError(table + ": is not in the folder " + folder +
                           " of the firm's tables, so its writes cannot be kept together with theirs");
    return path;
}

constexpr std::string_view abandonedGroup =
    "a group of writes that could not be undone whole has ended, so no more writes are made in the group that it was "
    "begun in";

/// Whether a group of a process that died may have written the table since this process last looked into the
/// journals' folder. No system call is made unless another process has written the table since this one last did,
/// or the last look found the journals of others: a group that wrote it since made its journal after that look, and
/// one that wrote it before has a journal that the look found, whose owner may have died since.
bool mayHaveAbandonedWrites(const RecordFile& file, Journals& known) {
    const bool lookedJustNow = known.looking == Journals::Looking::done;
    if (!lookedJustNow && known.others.anyLetGo())
        return true;
    const auto [checked, unknown] = known.checked.try_emplace(file.identity(), file.generation());
    if (!unknown && checked->second == file.generation())
        return false;
    if (!lookedJustNow && known.others.folderMayHaveChanged(folderFor(file.folder())))
        return true;
    checked->second = file.generation();
    return false;
}

/// Told of each record's write by the table files.
void beforeRecordWritten(const RecordFile& file, int number, std::string_view before, std::string_view after) {
    Journals& known = journals();
    if (known.undoing)
        return;
    if (known.looking != Journals::Looking::no && !known.inGroup && mayHaveAbandonedWrites(file, known))
        throw LookFirst{};
    for (const Stuck& stuck : known.stuck)
        if (stuck.records.contains({file.path(), number}))
            throw RuntimeError(stuck.text);
    if (!known.inGroup)
        return;
    if (!known.own)
        throw RuntimeError(std::string(abandonedGroup));
    const char kind = before.empty() ? 'A' : 'O';
    known.own->note(
        {kind, withinFolder(known.own->folder(), file.path()), number, std::string(before), std::string(after)});
}

const bool recordWritesTold = (beforeRecordWrite() = beforeRecordWritten, true);

class JournalGroup final : public WriteGroup {
public:
    explicit JournalGroup(const std::string& tableFolder) {
        Journals& known = journals();
        if (known.inGroup) {
            if (!known.own)
                throw RuntimeError(std::string(abandonedGroup));
            mark_ = known.own->size();
            return;
        }
        const std::string folder = folderFor(tableFolder);
        // A group that took its locks right after the look needs none of its own.
        if (std::exchange(known.lookedBeforeGroup, {}) != folder)
            undoAbandoned(folder, known);
        if (!known.own || !known.own->isOwn() || known.own->folder() != folder)
            known.own = std::make_unique<Journal>(folder);
        known.inGroup = true;
        outermost_ = true;
    }
    JournalGroup(const JournalGroup&) = delete;
    JournalGroup& operator=(const JournalGroup&) = delete;

    ~JournalGroup() override {
        Journals& known = journals();
        if (!kept_ && known.own)
            undo(known);
        if (outermost_)
            known.inGroup = false;
    }

    /// Once the journal of the first group is emptied, a process that dies no longer undoes the writes.
    void keep() override {
        if (outermost_ && journals().own)
            journals().own->clear();
        kept_ = true;
    }

private:
    void undo(Journals& known) const {
        Journal& own = *known.own;
        const std::vector<Entry> entries = own.entriesFrom(mark_);
        std::vector<Obstacle> obstacles;
        try {
            const ScopedValue undoing(known.undoing, true);
            obstacles = undoWhole(own.folder(), entries, [&] { own.forgetLast(); });
        } catch (const std::exception& error) {
            obstacles.push_back({error.what(), true});
        }
        if (obstacles.empty())
            return;
        // The journal stays as it is, and is left to the next group, here or in another process.
        tell(whatIsLeft(own.path(), entries, obstacles));
        own.abandon();
        // The next look finds it let go, as it finds this process's journal among those of the others.
        known.own.reset();
    }

    std::size_t mark_ = 0;
    bool outermost_ = false;
    bool kept_ = false;
};

}  // namespace

std::string& journalFolder() {
    return Runtime::state<JournalFolder>().path;
}

UndoNotes& undoNotes() {
    static UndoNotes notes = nullptr;
    return notes;
}

std::unique_ptr<WriteGroup> groupWrites(const std::string& tableFolder) {
    return std::make_unique<JournalGroup>(tableFolder);
}

void undoAbandonedGroups(const std::string& tableFolder) {
    Journals& known = journals();
    known.lookedBeforeGroup.clear();
    if (!known.inGroup)
        undoAbandoned(folderFor(tableFolder), known);
}

bool undoAbandonedGroupsBeforeAGroup(const std::string& tableFolder) {
    Journals& known = journals();
    known.lookedBeforeGroup.clear();
    if (known.inGroup)
        return false;
    std::string folder = folderFor(tableFolder);
    bool undone = undoAbandoned(folder, known);
    // A process that dies lets go of the locks of its records before that of its journal, so a journal that names a
    // record which this process holds may be of one that has just died, and is not yet seen so.
    const auto namesHeldRecord = [&](std::string_view bytes) {
        const std::optional<std::vector<Entry>> entries = parsedEntries(bytes);
        return entries && std::ranges::any_of(*entries, [&](const Entry& entry) {
                   const std::shared_ptr<TableFile> table = findTableFile(nativePath(folder + '/' + entry.table));
                   return table && table->records().holdsLockOf(entry.number);
               });
    };
    if (known.others.awaitDeath(namesHeldRecord))
        undone = undoAbandoned(folder, known) || undone;
    known.lookedBeforeGroup = std::move(folder);
    return undone;
}

void writeAfterAbandonedGroups(const std::string& tablePath, const std::function<void()>& write) {
    Journals& known = journals();
    try {
        const ScopedValue looking(known.looking, Journals::Looking::first);
        write();
        return;
    } catch (const LookFirst&) {
        lookInto(folderFor(std::filesystem::path(tablePath).parent_path().string()), known);
    }
    const ScopedValue looking(known.looking, Journals::Looking::done);
    write();
}

}  // namespace vostrel::dbf
