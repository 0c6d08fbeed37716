#include "platform/storage/dbf/write_journal.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <optional>
#include <ranges>

#include "platform/runtime/files.hpp"
#include "platform/runtime/runtime.hpp"
#include "platform/runtime/scope_exit.hpp"
#include "platform/storage/dbf/dbf_storage.hpp"
#include "platform/storage/dbf/header.hpp"
#include "platform/storage/dbf/table_file.hpp"

// A journal is the file "cofanie-<process>-<number>.jrn" in the journals' folder. It begins with the line of
// `heading`, and then holds one entry for each write, in the order in which they were made:
//
//     <kind> <record number> <length of the path> <length of a record>\n<path><before><after>\n
//
// where the kind is O for a record written over, with its bytes before and after, or A for one appended, with its
// bytes after alone. An entry is written whole before its write is made, so one that is cut short was never made.
// A process makes its journal for its first group, and cuts it back to its heading as each group is kept or undone.
// It holds the lock of the journal's first byte for as long as it lives: a journal whose lock can be taken is that of
// a process that died, and its entries are a group that was neither kept nor undone. It is made under another name,
// and named once it is locked. Entries are written to the system, not flushed to the disk: they outlast the process,
// not the machine.
namespace vostrel::dbf {
namespace {

constexpr std::string_view heading = "vostrel undo journal 1\n";
constexpr std::string_view prefix = "cofanie-";
constexpr std::string_view extension = ".jrn";
constexpr std::string_view draftExtension = ".new";

struct Entry {
    char kind;
    std::string path;
    int number;
    std::string before;
    std::string after;
};

std::string entryBytes(const Entry& entry) {
    std::string bytes = std::string(1, entry.kind) + ' ' + std::to_string(entry.number) + ' ' +
                        std::to_string(entry.path.size()) + ' ' + std::to_string(entry.after.size()) + '\n';
    return bytes.append(entry.path).append(entry.before).append(entry.after).append("\n");
}

/// The entries that were written whole, in their order.
std::vector<Entry> parsedEntries(std::string_view bytes) {
    std::vector<Entry> entries;
    if (!bytes.starts_with(heading))
        return entries;
    bytes.remove_prefix(heading.size());
    for (;;) {
        const std::size_t lineEnd = bytes.find('\n');
        if (lineEnd == std::string_view::npos)
            return entries;
        Entry entry{};
        std::size_t pathSize = 0;
        std::size_t recordSize = 0;
        const std::string line(bytes.substr(0, lineEnd));
        char kind = 0;
        if (std::sscanf(line.c_str(), "%c %d %zu %zu", &kind, &entry.number, &pathSize, &recordSize) != 4 ||
            (kind != 'O' && kind != 'A'))
            return entries;
        entry.kind = kind;
        if (pathSize > bytes.size() || recordSize > bytes.size())
            return entries;
        const std::size_t records = kind == 'O' ? 2 : 1;
        const std::size_t size = lineEnd + 1 + pathSize + records * recordSize + 1;
        if (bytes.size() < size || bytes[size - 1] != '\n')
            return entries;
        std::string_view rest = bytes.substr(lineEnd + 1);
        entry.path = rest.substr(0, pathSize);
        rest.remove_prefix(pathSize);
        if (kind == 'O') {
            entry.before = rest.substr(0, recordSize);
            rest.remove_prefix(recordSize);
        }
        entry.after = rest.substr(0, recordSize);
        entries.push_back(std::move(entry));
        bytes.remove_prefix(size);
    }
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

/// Puts back what the entry's write changed, through the table's own writes, unless it has been written since.
void undo(const Entry& entry) {
    const std::shared_ptr<TableFile> table = findTableFile(entry.path);
    std::string before = entry.before;
    if (entry.kind == 'A')
        before = std::string(1, deletedMark) + entry.after.substr(1);
    if (!table || !table->putBack(entry.number, entry.after, before))
        tell(entry.path + ": the record " + std::to_string(entry.number) +
             " has been written since a group of writes that is being undone wrote it, so it is left as it is");
}

/// A process's journal, locked by it for as long as it lives, and empty but for its heading between groups.
class Journal {
public:
    explicit Journal(std::string folder) : folder_(std::move(folder)), owner_(getpid()) {
        static int made = 0;
        std::string draft;
        do {
            // A process of the same number that died may have left one.
            const std::string name = std::string(prefix) + std::to_string(owner_) + '-' + std::to_string(++made);
            draft = nativePath(folder_ + '/' + name + std::string(draftExtension));
            path_ = nativePath(folder_ + '/' + name + std::string(extension));
            descriptor_ = open(draft.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        } while (descriptor_ < 0 && errno == EEXIST);
        if (descriptor_ < 0)
            failOnFile(draft, "cannot be made");
        try {
            if (!lockFirstByte(descriptor_))
                failOnFile(draft, "cannot be locked");
            append(heading);
            if (rename(draft.c_str(), path_.c_str()) != 0)
                failOnFile(path_, "cannot be made");
        } catch (...) {
            close(descriptor_);
            unlink(draft.c_str());
            throw;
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
    bool isOwn() const { return owner_ == getpid(); }
    std::size_t size() const { return entries_.size(); }

    void note(Entry entry) {
        if (undoing_)
            return;
        const std::int64_t start = end_;
        append(entryBytes(entry));
        entries_.emplace_back(std::move(entry), start);
    }

    /// Undoes the entries from the last down to the one at the mark, and forgets them.
    void undoDownTo(std::size_t mark) {
        const ScopedValue undoing(undoing_, true);
        while (entries_.size() > mark) {
            undo(entries_.back().first);
            // The journal no longer holds what is undone, so that a process that dies now does not undo it again
            // over what others write next.
            cutAt(entries_.back().second);
            entries_.pop_back();
        }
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
    void append(std::string_view bytes) {
        for (std::size_t done = 0; done < bytes.size();) {
            const ssize_t count =
                pwrite(descriptor_, bytes.data() + done, bytes.size() - done, end_ + static_cast<std::int64_t>(done));
            if (count >= 0)
                done += static_cast<std::size_t>(count);
            else if (errno != EINTR)
                failOnFile(path_, "cannot be written");
        }
        end_ += std::ssize(bytes);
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
    bool undoing_ = false;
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

    bool mayHaveChanged(const std::string& folder) const {
        struct stat status {};
        if (folder != folder_ || stat(folder.c_str(), &status) != 0 || !sameTime(status.st_mtim, changed_) ||
            !settled(status.st_mtim))
            return true;
        return std::ranges::any_of(descriptors_, [](int descriptor) {
            struct flock range {};
            range.l_type = F_WRLCK;
            range.l_whence = SEEK_SET;
            range.l_len = 1;
            return fcntl(descriptor, F_OFD_GETLK, &range) != 0 || range.l_type == F_UNLCK;
        });
    }

    /// Called before the folder is looked into, so that what changes meanwhile is seen next time.
    void lookingInto(const std::string& folder) {
        forget();
        struct stat status {};
        if (stat(folder.c_str(), &status) != 0)
            return;
        folder_ = folder;
        changed_ = status.st_mtim;
    }

    void found(const std::string& path) {
        if (const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC); descriptor >= 0)
            descriptors_.push_back(descriptor);
    }

private:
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
        folder_.clear();
    }

    std::string folder_;
    timespec changed_{};
    std::vector<int> descriptors_;
};

struct JournalFolder {
    std::string path;
};

struct Journals {
    std::unique_ptr<Journal> own;
    /// Whether a group is open, whose writes are noted in `own`.
    bool inGroup = false;
    OthersJournals others;
};

Journals& journals() {
    return Runtime::state<Journals>();
}

void undoAbandonedGroups(const std::string& folder, Journals& known);

class JournalGroup final : public WriteGroup {
public:
    explicit JournalGroup(const std::string& tableFolder) {
        Journals& known = journals();
        if (known.inGroup) {
            mark_ = known.own->size();
            return;
        }
        const std::string folder = journalFolder().empty() ? tableFolder : journalFolder();
        if (known.others.mayHaveChanged(folder))
            undoAbandonedGroups(folder, known);
        if (!known.own || !known.own->isOwn() || known.own->folder() != folder)
            known.own = std::make_unique<Journal>(folder);
        known.inGroup = true;
        outermost_ = true;
    }
    JournalGroup(const JournalGroup&) = delete;
    JournalGroup& operator=(const JournalGroup&) = delete;

    ~JournalGroup() override {
        Journals& known = journals();
        try {
            if (!kept_)
                known.own->undoDownTo(mark_);
        } catch (const std::exception& error) {
            // Another journal takes its place, and the next group, here or in another process, undoes what is left.
            tell(std::string("A group of writes could not be undone whole: ") + error.what());
            known.own->abandon();
            known.own.reset();
        }
        if (outermost_)
            known.inGroup = false;
    }

    /// Once the journal of the first group is emptied, a process that dies no longer undoes the writes.
    void keep() override {
        if (outermost_)
            journals().own->clear();
        kept_ = true;
    }

private:
    std::size_t mark_ = 0;
    bool outermost_ = false;
    bool kept_ = false;
};

/// Undoes the journal at the path unless its owner lives, and removes it. False when its owner lives.
bool undoIfAbandoned(const std::string& path) {
    const int descriptor = open(path.c_str(), O_RDWR | O_CLOEXEC);
    if (descriptor < 0) {
        if (errno == ENOENT)
            return true;
        failOnFile(path, "cannot be opened for writing");
    }
    const ScopeExit closing([&] { close(descriptor); });
    if (!lockFirstByte(descriptor))
        return false;
    // Another process may have undone it between the opening and the lock.
    struct stat opened {};
    struct stat named {};
    if (fstat(descriptor, &opened) != 0 || stat(path.c_str(), &named) != 0 || opened.st_ino != named.st_ino ||
        opened.st_dev != named.st_dev)
        return true;
    if (!path.ends_with(extension)) {
        unlink(path.c_str());
        return true;
    }
    const std::optional<std::string> bytes = readFile(path);
    const std::vector<Entry> entries = parsedEntries(bytes.value_or(""));
    for (const Entry& entry : std::ranges::reverse_view(entries))
        undo(entry);
    if (unlink(path.c_str()) != 0 && errno != ENOENT)
        failOnFile(path, "cannot be removed");
    return true;
}

void undoAbandonedGroups(const std::string& folder, Journals& known) {
    known.others.lookingInto(folder);
    for (const std::string& name : listFolder(folder)) {
        if (!name.starts_with(prefix) || !(name.ends_with(extension) || name.ends_with(draftExtension)))
            continue;
        // This process's own journal is among those whose owner lives.
        const std::string path = nativePath(folder + '/' + name);
        if (!undoIfAbandoned(path))
            known.others.found(path);
    }
}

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

void undoAbandonedGroups(const std::string& folder) {
    undoAbandonedGroups(folder, journals());
}

void undoAbandonedGroupsBeforeAGroup(const std::string& tableFolder) {
    Journals& known = journals();
    const std::string folder = journalFolder().empty() ? tableFolder : journalFolder();
    if (!known.inGroup && known.others.mayHaveChanged(folder))
        undoAbandonedGroups(folder, known);
}

void noteOverwrite(const std::string& tablePath, int number, std::string_view before, std::string_view after) {
    if (Journals& known = journals(); known.inGroup)
        known.own->note({'O', tablePath, number, std::string(before), std::string(after)});
}

void noteAppend(const std::string& tablePath, int number, std::string_view after) {
    if (Journals& known = journals(); known.inGroup)
        known.own->note({'A', tablePath, number, "", std::string(after)});
}

}  // namespace vostrel::dbf
