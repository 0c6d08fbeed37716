#include "platform/morwal/firm_storage.hpp"

#include <algorithm>

#include "platform/morwal/data_folders.hpp"
#include "platform/morwal/dictionary.hpp"
#include "platform/runtime/clock.hpp"
#include "platform/runtime/files.hpp"
#include "platform/runtime/module.hpp"
#include "platform/runtime/runtime.hpp"
#include "platform/runtime/text.hpp"
#include "platform/storage/dbf/dbf_storage.hpp"

namespace vostrel {
namespace {

/// The database of the data root that was last asked about.
struct Database {
    std::string root;
    std::unique_ptr<SqlDatabase> connection;
};

std::string databasePath(std::string_view root) {
    return nativePath(std::string(root) + "/firma.sqlite");
}

std::string tablePath(std::string_view folder, std::string_view name) {
    std::string path(folder);
    return nativePath(path.append("/").append(name).append(".").append(DBCOMPONENTDATAEXT()));
}

/// A firm's database, to be read and written. A file that holds none of the dictionary's tables, an empty
/// one included, is not a firm whose tables are empty: it is damaged, or it is no firm's.
std::unique_ptr<SqlDatabase> openDatabase(const std::string& path) {
    auto database = std::make_unique<SqlDatabase>(path, dictionary());
    const auto isThere = [&](const TableDefinition& table) { return database->table(table, {}) != nullptr; };
    if (std::ranges::none_of(dictionary(), isThere))
        throw RuntimeError(path + ": holds none of the firm's tables, so it is damaged or no firm's database");
    return database;
}

/// The year whose folder under the data root this is.
std::optional<int> yearOfFolder(std::string_view folder) {
    const std::string path = nativePath(folder);
    const std::string name = right(path, 4);
    if (isDigits(name) && path == nativePath(yearFolder(std::stoi(name))))
        return std::stoi(name);
    return std::nullopt;
}

/// A per-year table that is named by a year folder of another firm, which keeps its tables in a database.
std::shared_ptr<Table> tableOfOtherSqlFirm(std::string_view folder, std::string_view name) {
    const std::string path = nativePath(folder);
    const std::string root = path.substr(0, path.rfind('/') + 1);
    const std::string year = path.substr(root.size());
    const TableDefinition* definition = findTableDefinition(name);
    if (definition == nullptr || !definition->perYear() || root.empty() || year.size() != 4 || !isDigits(year))
        return nullptr;
    const auto database = findPath(databasePath(root));
    return database ? openDatabase(*database)->table(*definition, std::stoi(year)) : nullptr;
}

/// In an SQL firm the data root and its year folders stand for the database. Any other folder, such as a
/// month's snapshot, holds files.
std::shared_ptr<Table> tableIn(std::string_view folder, std::string_view name) {
    if (folder.empty())
        return nullptr;
    if (XDLISSQLTABLE(name)) {
        const TableDefinition& definition = XDLTABLE(name);
        const std::optional<int> year = yearOfFolder(folder);
        if (definition.perYear() ? year.has_value() : nativePath(folder) == nativePath(KatalogKorzenia()))
            return firmDatabase()->table(definition, year);
    }
    const auto file = findDbfTable(tablePath(folder, name));
    return file ? file : tableOfOtherSqlFirm(folder, name);
}

std::shared_ptr<Table> tableOfName(std::string_view name, std::string_view folderOfYear) {
    if (const TableDefinition* definition = findTableDefinition(name))
        return tableIn(definition->perYear() ? folderOfYear : KatalogKorzenia(), definition->name);
    const auto ofYear = tableIn(folderOfYear, asTableName(name));
    return ofYear ? ofYear : tableIn(KatalogKorzenia(), name);
}

/// Whether a folder holds the DBF file of any of the dictionary's tables that belong in such a folder.
bool holdsDbfTables(std::string_view folder, bool yearFolder) {
    return std::ranges::any_of(dictionary(), [&](const TableDefinition& table) {
        return table.perYear() == yearFolder && findPath(tablePath(folder, table.name)).has_value();
    });
}

bool holdsDbfFirm(std::string_view root) {
    if (holdsDbfTables(root, false))
        return true;
    return std::ranges::any_of(listFolder(root), [&](const std::string& name) {
        const std::string folder = std::string(root) + '/' + name;
        return name.size() == 4 && isDigits(name) && isFolder(folder) && holdsDbfTables(folder, true);
    });
}

const Module exports([](Module& m) {
    m.function("ISSQL", ISSQL);
    m.function("XDLISSQLTABLE", XDLISSQLTABLE);
    m.function("DBCOMPONENTDATAEXT", DBCOMPONENTDATAEXT);
});

}  // namespace

void createFirm(std::string_view root, const std::vector<int>& years, FirmStorage storage) {
    if (storage == FirmStorage::sql)
        if (const std::string refusal = otherStorageAt(root, storage); !refusal.empty())
            throw RuntimeError(refusal);
    const auto folderOf = [&](int year) { return std::string(root) + '/' + std::to_string(year); };
    makeFolder(root);
    for (const int year : years)
        makeFolder(folderOf(year));

    Runtime::state<Database>() = {};
    if (storage == FirmStorage::sql || pathExists(databasePath(root))) {
        SqlDatabase(databasePath(root), dictionary()).createTables(dictionary());
        return;
    }
    for (const TableDefinition& table : dictionary()) {
        if (table.perYear())
            for (const int year : years)
                createDbfTable(tablePath(folderOf(year), table.name), table.layout);
        else
            createDbfTable(tablePath(root, table.name), table.layout);
    }
}

std::string otherStorageAt(std::string_view root, FirmStorage storage) {
    const std::string folder(root);
    if (storage == FirmStorage::sql && holdsDbfFirm(root))
        return folder + ": holds a firm whose tables are DBF files, which a database beside them would hide";
    if (storage == FirmStorage::files && pathExists(databasePath(root)))
        return folder + ": holds a firm whose tables are in " + databasePath(root) + ", not in DBF files";
    return "";
}

void openFirm(std::string_view root, std::optional<int> year) {
    if (!isFolder(root))
        throw RuntimeError(std::string(root) + ": there is no such folder");
    KatalogKorzenia() = nativePath(root) + '\\';
    const std::vector<int> years = yearsPresent();
    RokKsiegowy() = year.value_or(years.empty() ? today().year() : years.back());
    KatalogDanych() = yearFolder(RokKsiegowy());
}

SqlDatabase* firmDatabase() {
    auto& database = Runtime::state<Database>();
    if (database.root != KatalogKorzenia()) {
        const auto path = KatalogKorzenia().empty() ? std::nullopt : findPath(databasePath(KatalogKorzenia()));
        database.connection = nullptr;
        database.connection = path ? openDatabase(*path) : nullptr;
        database.root = KatalogKorzenia();
    }
    return database.connection.get();
}

bool ISSQL() {
    return firmDatabase() != nullptr;
}

bool XDLISSQLTABLE(std::string_view table) {
    return ISSQL() && findTableDefinition(table) != nullptr;
}

std::string asTableName(std::string_view name) {
    if (!isIdentifier(name))
        throw RuntimeError(literal(name) + " is not a table's name");
    return std::string(name);
}

std::shared_ptr<Table> findTable(std::string_view nameOrPath) {
    const std::size_t nameStart = nameOrPath.find_last_of("\\/") + 1;
    std::string_view name = nameOrPath.substr(nameStart);
    // A path that ends in a folder names no table.
    if (name.find_first_not_of('.') == name.npos)
        return nullptr;
    if (const auto dot = name.rfind('.'); dot != name.npos && sameName(name.substr(dot + 1), DBCOMPONENTDATAEXT()))
        name = name.substr(0, dot);
    if (nameStart == 0)
        return tableOfName(name, KatalogDanych());
    return tableIn(nameOrPath.substr(0, nameStart), asTableName(name));
}

std::shared_ptr<Table> findTable(std::string_view name, int year) {
    if (year == RokKsiegowy())
        return tableOfName(name, KatalogDanych());
    return tableOfName(name, KatalogKorzenia().empty() ? "" : yearFolder(year));
}

int addRow(std::string_view table, std::vector<FieldValue> values, std::optional<int> year) {
    const int rowYear = year.value_or(RokKsiegowy());
    const auto found = findTable(table, rowYear);
    if (!found)
        throw RuntimeError("there is no table " + std::string(table) + " in the year " + std::to_string(rowYear));

    const Row row(found->open());
    const auto isGiven = [](const FieldValue& given) { return sameName(given.field, "ROK"); };
    if (row.has("ROK") && std::ranges::none_of(values, isGiven))
        values.push_back({"ROK", rowYear});
    const Lock lock = row.cursor().append(row.changes(values));
    if (row.has("ID") && row.empty("ID"))
        row.set("ID", row.recordNumber());
    return row.recordNumber();
}

}  // namespace vostrel
