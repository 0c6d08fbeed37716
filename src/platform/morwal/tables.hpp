#pragma once

#include <memory>
#include <string>
#include <string_view>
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
/// transaction; on files a journal notes what undoes each, and they are undone whole or not at all: one that another
/// workstation has written since leaves all of them as they are, and each group after says so. Begin it before reading
/// what the writes depend on, so that those reads follow any such undo, and after waiting for a record's lock, which on
/// SQL would keep the workstation that holds it from writing.
class [[nodiscard]] AllOrNone {
public:
    explicit AllOrNone(const RowView& row) : group_(row.cursor().groupWrites()) {}

    /// Whether the writes are undone when this ends before `keep`.
    bool undoes() const { return group_ != nullptr; }
    void keep() const {
        if (group_)
            group_->keep();
    }

private:
    std::unique_ptr<WriteGroup> group_;
};

/// Leaves a record locked for the host, until it calls `RECUNLOCK` or closes the area.
void keepLocked(const RowView& row, Lock lock);

}  // namespace vostrel
