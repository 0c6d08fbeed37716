/*
 * Creates a firm's folders and tables, opens a firm by setting the shared paths and year, and
 * appends rows. createFirm() makes DBF files or a database but does not open the firm; openFirm()
 * sets the root, the journal folder, the year and the data folder, and addRow() takes that year
 * when it is given none. otherStorageAt() reports, as a text, that the root already holds the
 * other kind of storage.
 */
#include "platform/morwal/firm_setup.hpp"

#include <algorithm>

#include "platform/morwal/data_folders.hpp"
#include "platform/morwal/dictionary.hpp"
#include "platform/runtime/clock.hpp"
#include "platform/runtime/files.hpp"
#include "platform/runtime/text.hpp"
#include "platform/storage/dbf/dbf_storage.hpp"
#include "platform/storage/dbf/write_journal.hpp"

namespace vostrel {
namespace {

/// Whether a folder holds the DBF file of any of the dictionary's tables that belong in such a folder.
bool holdsDbfTables(std::string_view folder, bool yearFolder) {
    return std::ranges::any_of(dictionary(), [&](const TableDefinition& table) {
        // The scope test keeps a shared table's file in a year folder, or the reverse, from
        // counting.
        return table.perYear() == yearFolder && findPath(dbfTablePath(folder, table.name)).has_value();
    });
}

bool holdsDbfFirm(std::string_view root) {
    if (holdsDbfTables(root, false))
        return true;
    // Only folders named with four digits count, such as `2024`; the name is tested before the
    // disk is searched.
    return std::ranges::any_of(listFolder(root), [&](const std::string& name) {
        const std::string folder = std::string(root) + '/' + name;
        return name.size() == 4 && isDigits(name) && isFolder(folder) && holdsDbfTables(folder, true);
    });
}

}  // namespace

void createFirm(std::string_view root, const std::vector<int>& years, FirmStorage storage) {
    // Refusing before any folder is made leaves the disk as it was. Only `sql` is checked: a
    // request for `files` where a database exists goes on and creates the tables in that database.
    if (storage == FirmStorage::sql)
        if (const std::string refusal = otherStorageAt(root, storage); !refusal.empty())
            throw RuntimeError(refusal);
    const auto folderOf = [&](int year) { return std::string(root) + '/' + std::to_string(year); };
    makeFolder(root);
    for (const int year : years)
        makeFolder(folderOf(year));

    closeFirmDatabase();
    if (storage == FirmStorage::sql || pathExists(firmDatabasePath(root))) {
        SqlDatabase(firmDatabasePath(root), dictionary()).createTables(dictionary());
        return;
    }
    for (const TableDefinition& table : dictionary()) {
        if (table.perYear())
            for (const int year : years)
                createDbfTable(dbfTablePath(folderOf(year), table.name), table.layout);
        else
            createDbfTable(dbfTablePath(root, table.name), table.layout);
    }
}

// An empty text means that nothing stands in the way of the given storage.
std::string otherStorageAt(std::string_view root, FirmStorage storage) {
    const std::string folder(root);
    if (storage == FirmStorage::sql && holdsDbfFirm(root))
        return folder + ": holds a firm whose tables are DBF files, which a database beside them would hide";
    if (storage == FirmStorage::files && pathExists(firmDatabasePath(root)))
        return folder + ": holds a firm whose tables are in " + firmDatabasePath(root) + ", not in DBF files";
    return "";
}

std::string openFirm(std::string_view root, std::optional<int> year) {
    if (!isFolder(root))
        throw RuntimeError(std::string(root) + ": there is no such folder");
    // Set first, because yearsUnderRoot() and yearFolder() below are given no root.
    KatalogKorzenia() = nativePath(root) + '\\';
    dbf::journalFolder() = nativePath(root);
    std::string left;
    try {
        dbf::undoAbandonedGroups(dbf::journalFolder());
    } catch (const std::exception& error) {
        // The firm opens to be read, and each group of writes tries again and refuses while it cannot.
        left = error.what();
    }
    const std::vector<int> years = yearsUnderRoot(YearEntries::folders);
    // The given year wins, then the last one listed under the root, then the current year for a
    // firm without year folders.
    RokKsiegowy() = year.value_or(years.empty() ? today().year() : years.back());
    KatalogDanych() = yearFolder(RokKsiegowy());
    return left;
}

// The year picks the table and also fills `ROK`, unless the caller gives a `ROK`, which is kept as
// it is.
int addRow(std::string_view table, std::vector<FieldValue> values, std::optional<int> year) {
    const int rowYear = year.value_or(RokKsiegowy());
    const auto found = findTable(table, rowYear);
    if (!found)
        throw RuntimeError(noSuchTable(table, rowYear));

    const RowView row(found->open());
    const auto isGiven = [](const FieldValue& given) { return sameName(given.field, "ROK"); };
    if (row.has("ROK") && std::ranges::none_of(values, isGiven))
        values.push_back({"ROK", rowYear});
    // Naming the lock keeps it until the function returns, past the writing of `ID`.
    const Lock lock = row.cursor().append(row.changes(values));
    // A blank `ID` takes the record number, which is known only once the row is appended.
    if (row.has("ID") && row.empty("ID"))
        row.set("ID", row.recordNumber());
    return row.recordNumber();
}

}  // namespace vostrel
