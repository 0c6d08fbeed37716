#pragma once

#include <memory>
#include <string>

#include "platform/storage/table.hpp"

namespace vostrel {

/// The table in the DBF file at a native path, its name in whatever letter case; null when there is no such
/// file. A file that is damaged, or is not dBASE III, raises an error that names it.
/// This call is what notices the writes of other processes, so it is made anew for each query.
std::shared_ptr<Table> findDbfTable(const std::string& path);

/// Makes an empty table in CP852, with a memo file if it needs one. A table that is there is left alone.
void createDbfTable(const std::string& path, const Layout& layout);

}  // namespace vostrel
