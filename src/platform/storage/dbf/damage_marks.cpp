#include "platform/storage/dbf/damage_marks.hpp"

#include <map>

#include "platform/runtime/runtime.hpp"

namespace vostrel::dbf {
namespace {

/// The first problem found in each table that was found damaged.
using DamagedTables = std::map<FileStamp::Identity, std::string>;

DamagedTables& damagedTables() {
    return Runtime::state<DamagedTables>();
}

}  // namespace

void markDamaged(const FileStamp::Identity& table, const DamageError& damage) {
    damagedTables().try_emplace(table, damage.what());
}

void refuseIfDamaged(const FileStamp::Identity& table, const std::string& path) {
    const DamagedTables& damaged = damagedTables();
    const auto found = damaged.find(table);
    if (found == damaged.end())
        return;
    // The first problem found, without the table's name where it begins with it.
    const std::string prefix = path + ": is damaged: ";
    const std::string& problem = found->second;
    throw RuntimeError(path + ": is damaged, and takes no writes: " +
                       (problem.starts_with(prefix) ? problem.substr(prefix.size()) : problem));
}

}  // namespace vostrel::dbf
