#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/morwal/firm_storage.hpp"
#include "platform/runtime/row.hpp"

// What the host's commands and the tests do to a firm, which the rules never do: make it, open it, and give it rows.
namespace vostrel {

/// Makes the year folders and every table of the dictionary, empty. Overwrites nothing. A root that holds the
/// database keeps its tables there. Raises an error, and writes nothing, where a database would hide DBF tables.
void createFirm(std::string_view root, const std::vector<int>& years, FirmStorage storage);

/// Why a firm of this storage is not to be made at a data root, which holds the other storage's tables;
/// empty when nothing stands in the way.
std::string otherStorageAt(std::string_view root, FirmStorage storage);

/// Makes a firm the current one, in a year that defaults to its newest, else today's. First undoes the groups of
/// writes that processes left half done when they stopped; answers what is left of one that cannot be undone whole,
/// and what the user can do, or nothing.
std::string openFirm(std::string_view root, std::optional<int> year = {});

/// Appends a row to a table of the dictionary, by default in the current year, and answers its record number.
/// Fills `ROK` and `ID` where the table has them and the values do not. The selected area stays.
int addRow(std::string_view table, std::vector<FieldValue> values, std::optional<int> year = {});

}  // namespace vostrel
