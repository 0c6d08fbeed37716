#pragma once

#include <string>

#include "platform/storage/dbf/binary_file.hpp"

namespace vostrel::dbf {

/// Remembers, for as long as the runtime lives, that a table's file or its memos were found damaged. The mark
/// is the file's, not a path's or a handle's, so every way to the table sees it. The first problem is kept.
void markDamaged(const FileStamp::Identity& table, const DamageError& damage);

/// The action's result. Damage that it finds marks the table.
template <class Action>
auto markingDamage(const FileStamp::Identity& table, const Action& action) -> decltype(action()) {
    try {
        return action();
    } catch (const DamageError& damage) {
        markDamaged(table, damage);
        throw;
    }
}

/// Raises an error that names the table when it was found damaged: whatever is written then may
/// lose more of what it still holds.
void refuseIfDamaged(const FileStamp::Identity& table, const std::string& path);

}  // namespace vostrel::dbf
