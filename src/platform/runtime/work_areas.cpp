/*
 * Keeps the runtime's list of open areas and the number of the selected one, and offers both to
 * programs through the exported functions. An OpenArea adds an entry when it opens, and closeArea
 * takes it out and goes back to the number noted in it. The selected number may belong to no open
 * area; currentRow looks it up afresh at each call and then answers an empty row.
 */
#include "platform/runtime/work_areas.hpp"

#include <algorithm>
#include <utility>

#include "platform/runtime/module.hpp"
#include "platform/runtime/runtime.hpp"

namespace vostrel {
namespace {

struct WorkAreas {
    std::vector<AreaState> open;
    int selected = 0;
};

WorkAreas& workAreas() {
    return Runtime::state<WorkAreas>();
}

/// The oldest first.
std::vector<AreaState>& openAreas() {
    return workAreas().open;
}

// The pointer leads into the vector, so it holds only until an area is opened or closed.
const AreaState* findArea(int number) {
    const auto& open = workAreas().open;
    const auto found = std::ranges::find(open, number, &AreaState::number);
    return found != open.end() ? &*found : nullptr;
}

/// The lowest number that no open area has, or will go back to when it closes.
int freeNumber() {
    // With only area 2 open and selected, and 1 noted as its way back, the answer is 3. Were 1
    // given out again, closing area 2 would select a table that has nothing to do with it.
    int number = 1;
    const auto taken = [&](const AreaState& area) { return area.number == number || area.selectedBefore == number; };
    while (number == selectedArea() || std::ranges::any_of(openAreas(), taken))
        ++number;
    return number;
}

int selectByName(std::optional<int> number) {
    if (number)
        selectArea(*number);
    return selectedArea();
}

void skipByName(std::optional<int> count) {
    if (count.value_or(1) < 0)
        throw RuntimeError("DbSkip: a table is walked only forwards");
    Cursor& cursor = currentRow().cursor();
    // Without a count it goes one record on; a count of 0 stays, and a larger one stops at the
    // end.
    for (int left = count.value_or(1); left > 0 && !cursor.atEnd(); --left)
        cursor.skip();
}

const Module exports([](Module& m) {
    m.function("Select", selectByName);
    m.function("Eof", [] { return currentRow().atEnd(); });
    m.function("RecNo", [] { return currentRow().recordNumber(); });
    m.function("LastRec", [] { return currentRow() == RowView() ? 0 : currentRow().cursor().lastRecord(); });
    m.function("DbGoTop", [] { currentRow().cursor().goTop(); });
    m.function("DbSkip", skipByName);
});

}  // namespace

int selectedArea() {
    return workAreas().selected;
}

void selectArea(int number) {
    workAreas().selected = number;
}

// before_ has noted the old selection by the time this body runs. If areaOf raises, its destructor
// selects that area again.
SelectedRow::SelectedRow(const RowView& row) {
    selectArea(areaOf(row).number);
}

RowView currentRow() {
    const AreaState* area = findArea(selectedArea());
    return area != nullptr ? area->row : RowView();
}

OpenArea::OpenArea(std::unique_ptr<Cursor> cursor, Kind kind) : number_(freeNumber()), row_(std::move(cursor)) {
    // The selection is noted before it changes; the other way round, the area would name itself as
    // its way back.
    openAreas().push_back({number_, kind, row_, selectedArea()});
    selectArea(number_);
}

OpenArea::OpenArea(OpenArea&& other) noexcept
    : number_(std::exchange(other.number_, 0)), row_(std::move(other.row_)), reason_(std::move(other.reason_)) {}

// The row is compared besides the number, as the old area may have been closed elsewhere and its
// number given to another.
OpenArea& OpenArea::operator=(OpenArea&& other) noexcept {
    // The new area was opened while the old one was still there: it takes over the way back, and stays selected.
    if (const AreaState* old = findArea(number_); old != nullptr && old->row == row_ && other) {
        // Say the old area is 2 with way back 1, and the new one is 3 with way back 2. Area 3 gets
        // way back 1; closing 2 selects 1, and `selection` then selects 3 again.
        const int wayBack = old->selectedBefore;
        for (AreaState& area : openAreas())
            if (area.selectedBefore == number_)
                area.selectedBefore = wayBack;
        const KeptArea selection;
        close();
    }
    // Does nothing after the branch above, which has already set the number to 0.
    close();
    number_ = std::exchange(other.number_, 0);
    row_ = std::move(other.row_);
    reason_ = std::move(other.reason_);
    return *this;
}

const RowView& OpenArea::operator*() const {
    if (number_ == 0)
        throw RuntimeError(reason_.empty() ? "no row was found" : reason_);
    return row_;
}

void OpenArea::select() const {
    if (number_ != 0)
        selectArea(number_);
}

// The number is cleared first, so a second call does nothing.
void OpenArea::close() noexcept {
    if (std::exchange(number_, 0) != 0)
        closeArea(std::exchange(row_, {}));
}

int OpenArea::release() {
    row_ = {};
    return std::exchange(number_, 0);
}

OpenArea::Iterator OpenArea::begin() const {
    return Iterator(*this);
}

// The step moves the area's own cursor, so copies of an iterator advance together.
OpenArea::Iterator& OpenArea::Iterator::operator++() {
    area_->row_.cursor().skip();
    return *this;
}

AreaState* selectedOrNewestArea(const std::function<bool(const AreaState&)>& fits) {
    AreaState* newest = nullptr;
    for (AreaState& area : openAreas()) {
        if (!fits(area))
            continue;
        if (area.number == selectedArea())
            return &area;
        newest = &area;
    }
    return newest;
}

AreaState& areaOf(const RowView& row) {
    const auto found = std::ranges::find(openAreas(), row, &AreaState::row);
    if (found == openAreas().end())
        throw RuntimeError("no table is open");
    return *found;
}

// A row whose area is already closed is ignored. The way back is read before the erasure, which
// destroys the entry.
void closeArea(const RowView& row) noexcept {
    const auto found = std::ranges::find(openAreas(), row, &AreaState::row);
    if (found != openAreas().end()) {
        selectArea(found->selectedBefore);
        openAreas().erase(found);
    }
}

}  // namespace vostrel
