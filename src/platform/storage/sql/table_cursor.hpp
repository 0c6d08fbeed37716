#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/storage/sql/stored_table.hpp"

namespace vostrel::sql {

/// Walks a table, or one year of it, a row at a time. A row that is appended gets that year.
std::unique_ptr<Cursor> walkTable(std::shared_ptr<StoredTable> table, std::optional<int> year);

/// Walks the rows that `StoredTable::find` gave, but for those deleted before it reaches them.
std::unique_ptr<Cursor> walkRows(std::shared_ptr<StoredTable> table, std::optional<int> year,
                                 std::vector<StoredRow> rows);

}  // namespace vostrel::sql
