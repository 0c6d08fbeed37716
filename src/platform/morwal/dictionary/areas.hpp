#pragma once

#include <vector>

#include "platform/runtime/row.hpp"
#include "platform/storage/table_definition.hpp"

// The dictionary's tables, an area in each source file.
namespace vostrel::tables {

std::vector<TableDefinition> parties();
std::vector<TableDefinition> rates();
std::vector<TableDefinition> accounting();
std::vector<TableDefinition> settlements();
std::vector<TableDefinition> warehouse();
std::vector<TableDefinition> fixedAssets();

/// The default rows of `ROK`.
std::vector<std::vector<FieldValue>> statutoryTaxScales();

}  // namespace vostrel::tables
