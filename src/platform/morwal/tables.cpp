/*
 * Opens tables and moves, locks, appends, copies and deletes their records through the cursor of a
 * row. The C++ functions take the row explicitly and hand a lock to their caller as an object. The
 * host's versions mostly work on the current row and store the lock in its work area, where it
 * stays until RECUNLOCK clears the list or the area closes.
 */
#include "platform/morwal/tables.hpp"

#include <algorithm>

#include "platform/runtime/module.hpp"

namespace vostrel {
namespace {

constexpr std::chrono::seconds lockPatience{1};

RowView rowOfArea(int number) {
    // Constructed before the selection changes, so that it covers the change, which is needed only
    // to reach `currentRow`.
    const KeptArea selection;
    selectArea(number);
    return currentRow();
}

int openForHost(std::string_view nameOrPath) {
    OpenTable table = OTWORZZBIOR(nameOrPath);
    // `release` hands the area over to the host, which closes it with ZAMKNIJZBIOR; -1 stands for
    // a table that is not there.
    return table ? table.release() : -1;
}

/// A locking function as the host calls it: on the current record, which then stays locked.
template <Lock (*Take)(const RowView&)>
bool lockForHost() {
    Lock lock = Take(currentRow());
    // Read before the lock is moved away, as the moved object no longer tells whether it was
    // taken.
    const bool taken = static_cast<bool>(lock);
    keepLocked(currentRow(), std::move(lock));
    return taken;
}

// `lockForHost` needs a function of exactly one parameter, and a default argument is not part of a
// function's type, so RECAPPEND itself does not fit.
Lock appendBlank(const RowView& row) {
    return RECAPPEND(row);
}

void copyForHost(int source, int target, const Value& /*unused*/, std::optional<std::vector<std::string>> leftOut) {
    const RowView copy = rowOfArea(target);
    // The new record's lock belongs to the target's area, whichever area is selected.
    keepLocked(copy, COPYRECORD(rowOfArea(source), copy, std::move(leftOut).value_or(std::vector<std::string>())));
}

void XQLDELETERECORD(std::string_view table) {
    const AreaState* area =
        selectedOrNewestArea([&](const AreaState& open) { return sameName(open.row.cursor().tableName(), table); });
    if (area == nullptr)
        throw RuntimeError("the table " + std::string(table) + " is not open");
    USUNREKORD(area->row);
}

const Module exports([](Module& m) {
    m.function("OTWORZZBIOR", openForHost);
    m.function("ZAMKNIJZBIOR", [] { closeArea(currentRow()); });
    m.function("XQLDBGOTO", [](int recordNumber) { XQLDBGOTO(currentRow(), recordNumber); });
    m.function("RECLOCK", lockForHost<RECLOCK>);
    m.function("FORCERECLOCK", lockForHost<FORCERECLOCK>);
    m.function("RECAPPEND", lockForHost<appendBlank>);
    // Drops the locks of all records kept in this area, not just the current one's.
    m.function("RECUNLOCK", [] { areaOf(currentRow()).locks.clear(); });
    m.function("COPYRECORD", copyForHost);
    m.function("USUNREKORD", [] { USUNREKORD(currentRow()); });
    m.function("XQLDELETERECORD", XQLDELETERECORD);
});

}  // namespace

OpenTable OTWORZZBIOR(std::string_view nameOrPath) {
    if (const auto table = findTable(nameOrPath))
        return {table->open(), OpenArea::Kind::table};
    remarkNoFirm(nameOrPath);
    // A missing table gives a false result that carries the reason, where `openRecord` raises an
    // error.
    return OpenTable(noSuchTable(nameOrPath));
}

RowView openRecord(std::string_view nameOrPath, int recordNumber) {
    const auto table = findTable(nameOrPath);
    if (!table)
        throw RuntimeError(noSuchTable(nameOrPath));
    RowView record(table->open());
    XQLDBGOTO(record, recordNumber);
    return record;
}

void XQLDBGOTO(const RowView& row, int recordNumber) {
    row.cursor().goTo(recordNumber);
}

Lock RECLOCK(const RowView& row) {
    return row.cursorOnRecord().lock(lockPatience);
}

Lock FORCERECLOCK(const RowView& row) {
    Lock lock = row.cursorOnRecord().lock(writePatience);
    // Since a failed attempt raises an error, callers need not test the lock that they get.
    if (!lock)
        throw RuntimeError("record " + std::to_string(row.recordNumber()) + " of the table " +
                           std::string(row.cursor().tableName()) + " is locked by another workstation");
    return lock;
}

Lock RECAPPEND(const RowView& row, const std::vector<FieldValue>& values) {
    return row.cursor().append(row.changes(values));
}

Lock COPYRECORD(const RowView& source, const RowView& target, const std::vector<std::string>& leftOut,
                std::vector<FieldValue> values) {
    const bool takesTargetsYear = target.cursor().yearOfAppended().has_value();
    for (const Field& field : source.cursorOnRecord().layout()) {
        const auto isThis = [&](std::string_view name) { return sameName(name, field.name); };
        // In the database `ID` is the record number, and the copy gets its own; `ROK` puts a row in a year's
        // table, and a copy belongs to the table that it is made in.
        const bool ownedByTarget = (isThis("ID") && ISSQL()) || (isThis("ROK") && takesTargetsYear);
        // Copying ID, ROK and KURS on SQL into a target that shows one year passes only KURS; on
        // files ID is copied too. The caller's `values` come first in the list, and a field that
        // is also in them is listed twice unless `leftOut` names it.
        if (target.has(field.name) && std::ranges::none_of(leftOut, isThis) && !ownedByTarget)
            values.push_back({field.name, source.value(field.name)});
    }
    return RECAPPEND(target, values);
}

void USUNREKORD(const RowView& row) {
    row.cursorOnRecord().erase();
}

void keepLocked(const RowView& row, Lock lock) {
    // A lock that was not taken is dropped, so the area's list holds only real ones.
    if (lock)
        areaOf(row).locks.push_back(std::move(lock));
}

}  // namespace vostrel
