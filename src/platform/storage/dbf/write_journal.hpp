#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/runtime/cursor.hpp"

// Groups of writes to tables in files, kept all or none by a journal of what undoes each of them.
namespace vostrel::dbf {

/// Where the journals of the groups live: the firm's data root once a firm is opened. While it is empty, a group
/// keeps its journal in the folder of the table that it was begun on. A journal names the tables by their paths
/// within its folder, so it undoes the tables beside it wherever the folder has been copied or moved, and no others.
std::string& journalFolder();

/// A group of the writes that this process makes to any table in files from now on. Before each write, what undoes
/// it is noted in the process's journal, which only it can hold while it lives; ending without `keep` undoes them,
/// last first, whole or not at all. One begun inside another is undone alone, or kept with the other's. The first
/// undoes the groups of processes that died, as `undoAbandonedGroups` does, and raises its error.
std::unique_ptr<WriteGroup> groupWrites(const std::string& tableFolder);

/// Undoes, each whole or not at all, the groups that processes left in the journals' folder when they died. Where one
/// cannot be undone whole, nothing of it is undone, its journal stays, and the error says what is left and what the
/// user can do. It looks into the folder only when that has changed, a journal in it has lost its owner, or one
/// could not be undone before.
void undoAbandonedGroups(const std::string& tableFolder);

/// The same, for a group that takes its locks and then begins: its beginning does not look again. Answers whether it
/// undid any.
bool undoAbandonedGroupsBeforeAGroup(const std::string& tableFolder);

/// Makes a write to the table at the path, a cursor's, first undoing the groups that processes left when they died,
/// as cheaply as a group looks for them: most writes look into nothing. A record that a group which cannot be undone
/// wrote takes no write until it is undone: that write raises its error, and no other error of such a group.
void writeAfterAbandonedGroups(const std::string& tablePath, const std::function<void()>& write);

/// Where an undo tells of a group that it could not undo whole; nowhere until set.
using UndoNotes = void (*)(const std::string& text);
UndoNotes& undoNotes();

}  // namespace vostrel::dbf
