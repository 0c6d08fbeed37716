/*
 * Opens DBF tables and keeps them for reuse within the Runtime's state. A lookup first tries the
 * table kept under the path as asked for; if that cannot catch up with the file, the path is
 * resolved on disk and the file's identity decides between sharing a table already open and making
 * a new one. Queries then run on the TableFile that all cursors of the table share.
 */
#include "platform/storage/dbf/dbf_storage.hpp"

#include <map>
#include <unordered_map>

#include "platform/runtime/files.hpp"
#include "platform/runtime/runtime.hpp"
#include "platform/storage/dbf/cursors.hpp"
#include "platform/storage/dbf/damage_marks.hpp"
#include "platform/storage/dbf/table_file.hpp"

namespace vostrel {
namespace {

using dbf::FileStamp;

class DbfTable final : public Table {
public:
    DbfTable(const std::string& path, const FileStamp& stamp) : file_(opened(path, stamp)) {}

    /// False when the table is no longer at its path.
    bool catchUp() {
        const auto now = FileStamp::of(file_->records().path());
        return now && file_->records().catchUp(*now);
    }

    const std::shared_ptr<dbf::TableFile>& file() const { return file_; }

    std::unique_ptr<Cursor> open() override { return dbf::tableCursor(file_); }

    std::unique_ptr<Cursor> find(std::span<const Condition> conditions) override {
        std::vector<int> numbers = file_->find(conditions);
        // No match gives a null cursor, not an empty one, so the caller has to test it.
        return numbers.empty() ? nullptr : dbf::queryCursor(file_, std::move(numbers));
    }

private:
    /// A table that cannot be opened for damage takes no writes either, even once it can be opened again.
    static std::shared_ptr<dbf::TableFile> opened(const std::string& path, const FileStamp& stamp) {
        // The identity comes from the stamp taken before opening, because a TableFile whose
        // constructor throws leaves nothing to ask for it.
        return dbf::markingDamage(stamp.identity, [&] { return std::make_shared<dbf::TableFile>(path); });
    }

    std::shared_ptr<dbf::TableFile> file_;
};

// The path map owns the tables and the identity map only watches them: when no path and no caller
// holds a table, its entry locks to null and the file is opened anew.
struct OpenTables {
    std::unordered_map<std::string, std::shared_ptr<DbfTable>> byPath;
    /// Two paths to one file share a table, so that each shows at once what was written through the other.
    std::map<FileStamp::Identity, std::weak_ptr<DbfTable>> byIdentity;
};

std::shared_ptr<DbfTable> openTable(const std::string& path, OpenTables& tables) {
    const std::string found = findPath(path).value_or(path);
    const auto stamp = FileStamp::of(found);
    if (!stamp)
        return nullptr;
    std::weak_ptr<DbfTable>& known = tables.byIdentity[stamp->identity];
    auto table = known.lock();
    if (!table || !table->catchUp())
        known = table = std::make_shared<DbfTable>(found, *stamp);
    // Kept under the path as asked for, not as found, so that the next lookup with the same
    // spelling hits at once.
    return tables.byPath[path] = table;
}

}  // namespace

std::shared_ptr<Table> findDbfTable(const std::string& path) {
    OpenTables& tables = Runtime::state<OpenTables>();
    if (const auto known = tables.byPath.find(path); known != tables.byPath.end()) {
        if (known->second->catchUp())
            return known->second;
        // Dropped before reopening, so no stale table stays under the path when the file is gone
        // or opening throws.
        tables.byPath.erase(known);
    }
    return openTable(path, tables);
}

std::shared_ptr<dbf::TableFile> dbf::findTableFile(const std::string& path) {
    const auto table = std::static_pointer_cast<DbfTable>(findDbfTable(path));
    return table ? table->file() : nullptr;
}

void createDbfTable(const std::string& path, const Layout& layout) {
    if (pathExists(path))
        return;
    // Built before any file is made, since it throws for fields that the format cannot hold.
    const std::string bytes = dbf::emptyTable(layout);
    if (dbf::hasMemos(layout))
        dbf::MemoFile::create(path);
    // The table comes last because its presence is what the check above goes by: a failure on the
    // memo file leaves no table without one.
    dbf::BinaryFile::create(path, bytes);
}

}  // namespace vostrel
