#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/runtime/cursor.hpp"

// Groups of writes to tables in files, kept all or none by a journal of what undoes each of them.
namespace vostrel::dbf {

/// Where the journals of the groups live: the firm's data root once a firm is opened. While it is empty, a group
/// keeps its journal in the folder of the table that it was begun on.
std::string& journalFolder();

/// A group of the writes that this process makes to any table in files from now on. Before each write, what undoes
/// it is noted in the process's journal, which only it can hold while it lives; ending without `keep` undoes them,
/// last first. One begun inside another is undone alone, or kept with the other's. The first undoes the groups of
/// processes that died, in the journals' folder, before it begins: it looks into the folder only when that has
/// changed, or a journal in it has lost its owner.
std::unique_ptr<WriteGroup> groupWrites(const std::string& tableFolder);

/// What a group does first, for one that is to take its locks before it begins: undoes the groups of processes that
/// died, in the journals' folder, when it may hold any. Nothing inside a group.
void undoAbandonedGroupsBeforeAGroup(const std::string& tableFolder);

/// Undoes the groups that processes left in the folder when they died. A journal that cannot be undone whole raises
/// an error, and stays.
void undoAbandonedGroups(const std::string& folder);

/// Where an undo tells of a record that it left, as it has been written since; nowhere until set.
using UndoNotes = void (*)(const std::string& text);
UndoNotes& undoNotes();

// Called by the table files, before they make the write, while writers are kept out of the table. Nothing is noted
// while no group is open.

void noteOverwrite(const std::string& tablePath, int number, std::string_view before, std::string_view after);
void noteAppend(const std::string& tablePath, int number, std::string_view after);

}  // namespace vostrel::dbf
