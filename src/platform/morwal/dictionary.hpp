#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/row.hpp"
#include "platform/storage/table_definition.hpp"

// The data dictionary: every table of a firm, with its fields and keys.
namespace vostrel {

std::span<const TableDefinition> dictionary();

/// Null for a table that the dictionary does not have.
const TableDefinition* findTableDefinition(std::string_view table);

/// Raises an error for a table that the dictionary does not have, as do the functions below.
const TableDefinition& XDLTABLE(std::string_view table);

/// Whether the table is one file for all years.
bool XDLISSINGLETABLE(std::string_view table);

/// The width of a field.
int XDLLENGTH(std::string_view table, std::string_view field);

/// The text filled to the width of a field.
std::string XDLFILL(std::string_view text, std::string_view table, std::string_view field);

/// The rows that a table has by default.
std::vector<std::vector<FieldValue>> XDLDATA(std::string_view table);

}  // namespace vostrel
