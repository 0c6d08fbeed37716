#include "platform/morwal/firm_storage.hpp"

#include <algorithm>
#include <set>

#include "platform/morwal/data_folders.hpp"
#include "platform/morwal/dictionary.hpp"
#include "platform/morwal/presenter.hpp"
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

/// A firm's database, to be read and written. A file that holds none of the dictionary's tables, an empty
/// one included, is not a firm whose tables are empty: it is damaged, or it is no firm's.
std::unique_ptr<SqlDatabase> openDatabase(const std::string& path) {
    auto database = std::make_unique<SqlDatabase>(path, dictionary());
    const auto isThere = [&](const TableDefinition& table) { return database->table(table, {}) != nullptr; };
    if (std::ranges::none_of(dictionary(), isThere))
        throw RuntimeError(path + ": holds none of the firm's tables, so it is damaged or no firm's database");
    return database;
}

/// The year whose folder under the data root this is. None for a year that the firm lacks: the database would
/// give it a table, where files have none.
std::optional<int> yearOfFolder(std::string_view folder) {
    const std::string path = nativePath(folder);
    const std::string name = right(path, 4);
    if (isDigits(name) && path == nativePath(yearFolder(std::stoi(name))) && hasYearFolder(std::stoi(name)))
        return std::stoi(name);
    return std::nullopt;
}

/// A per-year table that is named by a year folder of another firm, which keeps its tables in a database.
std::shared_ptr<Table> tableOfOtherSqlFirm(std::string_view folder, std::string_view name) {
    const std::string path = nativePath(folder);
    const std::string root = path.substr(0, path.rfind('/') + 1);
    const std::string year = path.substr(root.size());
    const TableDefinition* definition = findTableDefinition(name);
    if (definition == nullptr || !definition->perYear() || root.empty() || year.size() != 4 || !isDigits(year) ||
        !isFolder(path))
        return nullptr;
    const auto database = findPath(firmDatabasePath(root));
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
    const auto file = findDbfTable(dbfTablePath(folder, name));
    return file ? file : tableOfOtherSqlFirm(folder, name);
}

std::shared_ptr<Table> tableOfName(std::string_view name, std::string_view folderOfYear) {
    if (const TableDefinition* definition = findTableDefinition(name))
        return tableIn(definition->perYear() ? folderOfYear : KatalogKorzenia(), definition->name);
    const auto ofYear = tableIn(folderOfYear, asTableName(name));
    return ofYear ? ofYear : tableIn(KatalogKorzenia(), name);
}

/// Whether the data root holds any part of a firm: the database, a year's folder or a table of its own.
bool holdsFirm(const std::string& root) {
    const auto isSharedTable = [&](const TableDefinition& table) {
        return !table.perYear() && findPath(dbfTablePath(root, table.name));
    };
    // The current year's folder, the cheapest to look for, answers for most.
    return isFolder(KatalogDanych()) || findPath(firmDatabasePath(root)) ||
           !yearsUnderRoot(YearEntries::folders).empty() || std::ranges::any_of(dictionary(), isSharedTable);
}

/// Why a bare name finds no table where no firm is open, or the data root holds none; empty where it holds one.
std::string withoutFirm() {
    constexpr std::string_view remedy = "; vostrel-host init makes one";
    if (KatalogKorzenia().empty())
        return "no firm is open without --root" + std::string(remedy);
    std::string root = nativePath(KatalogKorzenia());
    if (root.size() > 1 && root.ends_with('/'))
        root.pop_back();
    try {
        if (holdsFirm(root))
            return "";
    } catch (const RuntimeError&) {
        // A root that cannot be listed may hold a firm all the same.
        return "";
    }
    return root + " holds no firm (no year folder and no firma.sqlite)" + std::string(remedy);
}

/// The data roots that a table was missed under: whether each holds a firm is asked once.
struct RootsAskedForFirm {
    std::set<std::string> roots;
};

const Module exports([](Module& m) {
    m.function("ISSQL", ISSQL);
    m.function("XDLISSQLTABLE", XDLISSQLTABLE);
    m.function("DBCOMPONENTDATAEXT", DBCOMPONENTDATAEXT);
});

}  // namespace

std::string firmDatabasePath(std::string_view root) {
    return nativePath(std::string(root) + "/firma.sqlite");
}

std::string dbfTablePath(std::string_view folder, std::string_view name) {
    std::string path(folder);
    return nativePath(path.append("/").append(name).append(".").append(DBCOMPONENTDATAEXT()));
}

void closeFirmDatabase() {
    Runtime::state<Database>() = {};
}

SqlDatabase* firmDatabase() {
    auto& database = Runtime::state<Database>();
    if (database.root != KatalogKorzenia()) {
        const auto path = KatalogKorzenia().empty() ? std::nullopt : findPath(firmDatabasePath(KatalogKorzenia()));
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

std::string noSuchTable(std::string_view nameOrPath, std::optional<int> year) {
    // Quoted where blanks would hide what was asked for: there is no table "".
    const std::string asked(nameOrPath);
    const std::string plain = "there is no table " + (!asked.empty() && trim(asked) == asked ? asked : literal(asked));
    if (nameOrPath.find_first_of("\\/") == std::string_view::npos)
        if (const std::string cause = withoutFirm(); !cause.empty())
            return plain + ": " + cause;
    return year ? plain + " in the year " + std::to_string(*year) : plain;
}

void remarkNoFirm(std::string_view nameOrPath) {
    if (nameOrPath.find_first_of("\\/") != std::string_view::npos ||
        !Runtime::state<RootsAskedForFirm>().roots.insert(KatalogKorzenia()).second)
        return;
    // Without it a mistyped root answers as a firm with nothing in it would.
    if (!withoutFirm().empty())
        presenter().remark(noSuchTable(nameOrPath));
}

std::shared_ptr<Table> findTable(std::string_view name, int year) {
    if (year == RokKsiegowy())
        return tableOfName(name, KatalogDanych());
    return tableOfName(name, KatalogKorzenia().empty() ? "" : yearFolder(year));
}

}  // namespace vostrel
