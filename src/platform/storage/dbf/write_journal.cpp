#include "platform/storage/dbf/write_journal.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <tuple>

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
// The owner holds the lock of the journal's first byte for as long as the group is open: a journal whose lock can be
// taken is that of a process that died. It is made under another name, and named once it is locked.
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

/// A group's journal, locked by this process.
class Journal {
public:
    explicit Journal(const std::string& folder) {
        static int made = 0;
        const std::string name = std::string(prefix) + std::to_string(getpid()) + '-' + std::to_string(++made);
        const std::string draft = nativePath(folder + '/' + name + std::string(draftExtension));
        path_ = nativePath(folder + '/' + name + std::string(extension));
        descriptor_ = open(draft.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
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
    ~Journal() { close(descriptor_); }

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
            end_ = entries_.back().second;
            entries_.pop_back();
            // The journal no longer holds what is undone, so that a process that dies now does not undo it again
            // over what others write next.
            if (ftruncate(descriptor_, end_) != 0)
                failOnFile(path_, "cannot be written");
        }
    }

    void remove() const {
        if (unlink(path_.c_str()) != 0 && errno != ENOENT)
            failOnFile(path_, "cannot be removed");
    }

private:
    void append(std::string_view bytes) {
        for (std::size_t done = 0; done < bytes.size();) {
            const ssize_t count = pwrite(descriptor_, bytes.data() + done, bytes.size() - done,
                                         end_ + static_cast<std::int64_t>(done));
            if (count >= 0)
                done += static_cast<std::size_t>(count);
            else if (errno != EINTR)
                failOnFile(path_, "cannot be written");
        }
        end_ += std::ssize(bytes);
    }

    std::string path_;
    int descriptor_ = -1;
    std::int64_t end_ = 0;
    std::vector<std::pair<Entry, std::int64_t>> entries_;
    bool undoing_ = false;
};

struct JournalFolder {
    std::string path;
};

/// The journal of the group that is open in this process, if any.
struct OpenGroup {
    std::unique_ptr<Journal> journal;
};

Journal* openJournal() {
    return Runtime::state<OpenGroup>().journal.get();
}

class JournalGroup final : public WriteGroup {
public:
    explicit JournalGroup(const std::string& tableFolder) {
        std::unique_ptr<Journal>& journal = Runtime::state<OpenGroup>().journal;
        if (journal) {
            mark_ = journal->size();
            return;
        }
        const std::string folder = journalFolder().empty() ? tableFolder : journalFolder();
        undoAbandonedGroups(folder);
        journal = std::make_unique<Journal>(folder);
        outermost_ = true;
    }
    JournalGroup(const JournalGroup&) = delete;
    JournalGroup& operator=(const JournalGroup&) = delete;

    ~JournalGroup() override {
        std::unique_ptr<Journal>& journal = Runtime::state<OpenGroup>().journal;
        try {
            if (!kept_) {
                journal->undoDownTo(mark_);
                if (outermost_)
                    journal->remove();
            }
        } catch (const std::exception& error) {
            // The journal stays, and the next group, here or in another process, undoes what is left of it.
            tell(std::string("A group of writes could not be undone whole: ") + error.what());
        }
        if (outermost_)
            journal.reset();
    }

    /// Once the journal of the first group is removed, a process that dies no longer undoes the writes.
    void keep() override {
        if (outermost_)
            Runtime::state<OpenGroup>().journal->remove();
        kept_ = true;
    }

private:
    std::size_t mark_ = 0;
    bool outermost_ = false;
    bool kept_ = false;
};

/// Undoes the journal at the path unless its owner lives, and removes it.
void undoIfAbandoned(const std::string& path) {
    const int descriptor = open(path.c_str(), O_RDWR | O_CLOEXEC);
    if (descriptor < 0) {
        if (errno == ENOENT)
            return;
        failOnFile(path, "cannot be opened for writing");
    }
    const ScopeExit closing([&] { close(descriptor); });
    struct stat opened {};
    struct stat named {};
    // Another process may have undone it between the opening and the lock.
    if (!lockFirstByte(descriptor) || fstat(descriptor, &opened) != 0 || stat(path.c_str(), &named) != 0 ||
        opened.st_ino != named.st_ino || opened.st_dev != named.st_dev)
        return;
    if (!path.ends_with(extension)) {
        unlink(path.c_str());
        return;
    }
    const std::optional<std::string> bytes = readFile(path);
    const std::vector<Entry> entries = parsedEntries(bytes.value_or(""));
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry)
        undo(*entry);
    if (unlink(path.c_str()) != 0 && errno != ENOENT)
        failOnFile(path, "cannot be removed");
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
    for (const std::string& name : listFolder(folder))
        if (name.starts_with(prefix) && (name.ends_with(extension) || name.ends_with(draftExtension)))
            undoIfAbandoned(nativePath(folder + '/' + name));
}

void noteOverwrite(const std::string& tablePath, int number, std::string_view before, std::string_view after) {
    if (Journal* journal = openJournal())
        journal->note({'O', tablePath, number, std::string(before), std::string(after)});
}

void noteAppend(const std::string& tablePath, int number, std::string_view after) {
    if (Journal* journal = openJournal())
        journal->note({'A', tablePath, number, "", std::string(after)});
}

}  // namespace vostrel::dbf
