#pragma once

#include "platform/storage/sql/connection.hpp"
#include "platform/storage/table_definition.hpp"

// Indexes come with estimates of the rows that they find. Left to guess, SQLite takes a year or a document's
// symbol to be as telling as a whole key, and reads thousands of rows to find one.
namespace vostrel::sql {

/// Makes the table of estimates if it is missing, and takes in what it holds.
void loadEstimates(Connection& connection);

/// Makes an index for each key and one for the year. The table of estimates must be there.
void createIndexes(Connection& connection, const TableDefinition& definition);

}  // namespace vostrel::sql
