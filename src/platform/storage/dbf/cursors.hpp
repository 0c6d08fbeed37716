#pragma once

#include <memory>
#include <vector>

#include "platform/storage/dbf/table_file.hpp"

namespace vostrel::dbf {

/// Walks the records that are not deleted.
std::unique_ptr<Cursor> tableCursor(std::shared_ptr<TableFile> file);

/// Walks those of them that have the given numbers, which ascend.
std::unique_ptr<Cursor> queryCursor(std::shared_ptr<TableFile> file, std::vector<int> numbers);

}  // namespace vostrel::dbf
