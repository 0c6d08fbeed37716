#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/storage/sql/sql_database.hpp"
#include "platform/storage/table.hpp"

// Where a firm keeps each table: as DBF files under its data root, or in the database there.
namespace vostrel {

enum class FirmStorage { files, sql };

/// Whether the current firm keeps its tables, or this one, in the SQL database.
bool ISSQL();
bool XDLISSQLTABLE(std::string_view table);

/// The extension of a table's data file.
constexpr std::string_view DBCOMPONENTDATAEXT() {
    return "dbf";
}

/// A table's name that is safe to put into a query text or a path; raises an error for any other text.
std::string asTableName(std::string_view name);

/// Null when the firm has none.
SqlDatabase* firmDatabase();
/// Closes the current firm's database, which the next question opens again: for a firm that is made anew.
void closeFirmDatabase();

/// The database file of a data root, and the DBF file of a table in a folder, whether they are there or not.
std::string firmDatabasePath(std::string_view root);
std::string dbfTablePath(std::string_view folder, std::string_view name);

/// The table at a path, or of a bare name; a per-year name means the current year's. Null when it is not there.
std::shared_ptr<Table> findTable(std::string_view nameOrPath);

/// The table of a name in one year, which only a per-year table heeds. Null when it is not there.
std::shared_ptr<Table> findTable(std::string_view name, int year);

/// The error for a table that `findTable` did not find, with the year that it was looked for in, if any. For a bare
/// name where no firm is open, or the data root holds none, it names that cause instead.
std::string noSuchTable(std::string_view nameOrPath, std::optional<int> year = {});

/// For a bare name that found no table, where the miss raises no error: tells the user that cause of
/// `noSuchTable`, once for each data root.
void remarkNoFirm(std::string_view nameOrPath);

}  // namespace vostrel
