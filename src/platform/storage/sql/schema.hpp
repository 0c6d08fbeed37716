#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/sql/connection.hpp"
#include "platform/storage/table_definition.hpp"

// From a table's definition to its columns, and back.
namespace vostrel::sql {

constexpr std::string_view idColumn = "ID";
constexpr std::string_view yearColumn = "ROK";

/// The columns that a table really has.
struct Columns {
    Layout layout;  ///< empty when there is no such table
    std::vector<std::size_t> withoutDefault;
};

void createTable(Connection& connection, const TableDefinition& definition);

Columns readColumns(const std::shared_ptr<Connection>& connection, const TableDefinition& definition);

/// The field that a definition gives to a column, if it does.
std::optional<Field> definedField(const TableDefinition& definition, std::string_view column);

}  // namespace vostrel::sql
