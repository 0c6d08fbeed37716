#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/morwal/firm_storage.hpp"
#include "platform/runtime/work_areas.hpp"

// Opening tables, and locking, adding and deleting their records.
namespace vostrel {

/// A table in a work area that is selected while this lives. False when the table is not there.
using OpenTable = OpenArea;

/// Opens a table on its first record, by its path or its bare name; a per-year name means the current year's.
OpenTable OTWORZZBIOR(std::string_view nameOrPath);

/// A table standing on a record, for the library alone: it takes no work area, so it selects none, and it closes with
/// the last copy of the row. At the end when there is no such record; raises an error when the table is not there.
RowView openRecord(std::string_view nameOrPath, int recordNumber);

/// Goes to a record by its number, or to the end when there is none.
void XQLDBGOTO(const RowView& row, int recordNumber);

/// Locks the record; false when another workstation still holds it after about a second.
Lock RECLOCK(const RowView& row);
/// Locks the record; raises an error when another workstation still holds it after 30 seconds.
Lock FORCERECLOCK(const RowView& row);

/// Appends a record with these values, whole or not at all, and goes to it. Answers its lock.
Lock RECAPPEND(const RowView& row, const std::vector<FieldValue>& values = {});

/// Appends to the target the values of the source's fields of the same name, but for those left out.
/// A table that shows one year alone gives the copy that year. The further `values` are written in the same append.
Lock COPYRECORD(const RowView& source, const RowView& target, const std::vector<std::string>& leftOut = {},
                std::vector<FieldValue> values = {});

/// Deletes the record, whose fields stay readable until its area moves on.
void USUNREKORD(const RowView& row);

/// The writes that follow through the storage of a row's table, kept together: undone when this ends before `keep`, and
/// those of a process that dies before the next group begins, or the next process opens the firm. On SQL they are one
/// transaction; on files a journal notes what undoes each, and they are undone whole or not at all: where another
/// workstation has written one of their records since, all of them stay as they are, and each group after says so.
///
/// It begins in the one order that keeps both storages right: it undoes what dead processes left, then `lockAndRead`
/// takes every lock that the writes need and reads their rows again under them, and only then the group begins. So the
/// reads follow any such undo, and on SQL, where the group holds the whole database, it never waits for a record lock
/// while every other workstation waits for it. What `lockAndRead` answers, with its locks, is held until the group has
/// ended.
template <class Held>
class [[nodiscard]] AllOrNone {
public:
    template <class LockAndRead>
    AllOrNone(const RowView& row, LockAndRead&& lockAndRead)
        : held_(lockedAfterUndoing(row, lockAndRead)), group_(row.cursor().groupWrites()) {}

    /// What was read under the locks.
    const Held& operator*() const { return held_; }
    const Held* operator->() const { return &held_; }

    /// Whether the writes are undone when this ends before `keep`.
    bool undoes() const { return group_ != nullptr; }
    void keep() const {
        if (group_)
            group_->keep();
    }

private:
    template <class LockAndRead>
    static Held lockedAfterUndoing(const RowView& row, LockAndRead& lockAndRead) {
        row.cursor().undoAbandonedGroups();
        for (;;) {
            Held held = lockAndRead();
            // A process that held one of the rows may have died in its group while this one waited for it.
            if (!row.cursor().undoAbandonedGroups())
                return held;
        }
    }

    // Declared first, so that the locks outlive the group.
    Held held_;
    std::unique_ptr<WriteGroup> group_;
};

template <class LockAndRead>
AllOrNone(const RowView&, LockAndRead&&) -> AllOrNone<std::invoke_result_t<LockAndRead&>>;

/// Leaves a record locked for the host, until it calls `RECUNLOCK` or closes the area.
void keepLocked(const RowView& row, Lock lock);

}  // namespace vostrel
