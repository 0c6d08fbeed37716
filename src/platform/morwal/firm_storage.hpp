#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/row.hpp"
#include "platform/storage/sql/sql_database.hpp"
#include "platform/storage/table.hpp"

// Where a firm keeps each table: as DBF files under its data root, or in the database there.
namespace vostrel {

enum class FirmStorage { files, sql };

/// Makes the year folders and every table of the dictionary, empty. Overwrites nothing. A root that holds the
/// database keeps its tables there. Raises an error, and writes nothing, where a database would hide DBF tables.
void createFirm(std::string_view root, const std::vector<int>& years, FirmStorage storage);

/// Why a firm of this storage is not to be made at a data root, which holds the other storage's tables;
/// empty when nothing stands in the way.
std::string otherStorageAt(std::string_view root, FirmStorage storage);

/// Makes a firm the current one, in a year that defaults to its newest, else today's.
void openFirm(std::string_view root, std::optional<int> year = {});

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

/// The table at a path, or of a bare name; a per-year name means the current year's. Null when it is not there.
std::shared_ptr<Table> findTable(std::string_view nameOrPath);

/// The table of a name in one year, which only a per-year table heeds. Null when it is not there.
std::shared_ptr<Table> findTable(std::string_view name, int year);

/// Appends a row to a table of the dictionary, by default in the current year, and answers its record number.
/// Fills `ROK` and `ID` where the table has them and the values do not. The selected area stays.
int addRow(std::string_view table, std::vector<FieldValue> values, std::optional<int> year = {});

}  // namespace vostrel
