/*
 * Shows the rows of an array as text cells and keeps the current row in nPos. A column's block
 * takes no argument and finds its row through nPos, so building the view moves nPos over each row
 * in turn and then puts it back. mark changes the current row, and select runs itemSelected if
 * there is one.
 */
#include "platform/tekra/windows/browse.hpp"

#include "platform/runtime/module.hpp"
#include "platform/runtime/text.hpp"

namespace vostrel {
namespace {

std::string cellText(const Value& cell) {
    if (cell.isNil())
        return "";
    if (cell.isText())
        return trimRight(cell.text());
    return cell.isDate() ? cell.date().toString() : literal(cell);
}

// The unused parameters hold the places of arguments that the host passes between heading and
// type.
Przegladarka& addColumn(Self<Przegladarka> browse, std::function<Value()> value, int width, std::string heading,
                        const Value& /*unused*/, const Value& /*unused*/, const Value& /*unused*/,
                        const std::optional<std::string>& type) {
    browse->addColumn({std::move(heading), width, type.value_or("C"), std::move(value)});
    return browse.object;
}

const Module exports([](Module& m) {
    m.defineClass("Przegladarka", [](ClassBuilder& c) {
        c.inherits("Kontrolka").constructor<Przegladarka>();
        c.variable("aArray", &Przegladarka::aArray);
        c.variable("nPos", &Przegladarka::nPos);
        c.variable("nWiersze", &Przegladarka::nWiersze);
        c.variable("itemSelected", &Przegladarka::itemSelected);
        c.method("wiersz", &Przegladarka::wiersz);
        c.instanceMethod("addColumn", addColumn);
        c.chained("przeskaluj", &Przegladarka::przeskaluj);
        // The cells are read anew whenever the window is looked at.
        c.instanceMethod("refreshAll", [](Self<Przegladarka> browse) -> Przegladarka& { return browse.object; });
    });
});

}  // namespace

// A position outside the array is refused and leaves nPos as it was.
bool Przegladarka::mark(int item) {
    if (!hasRow(item))
        return false;
    nPos = item;
    return true;
}

void Przegladarka::select() {
    if (hasRow(nPos))
        itemSelected();
}

void Przegladarka::appearIn(Dialog::View& view) {
    for (const Column& column : columns_)
        view.headings.push_back(column.heading);
    // The size is checked anew for each row, so the loop still ends correctly if a block shortens
    // aArray.
    for (int position = 1; hasRow(position); ++position)
        view.items.push_back({cellsOf(position)});
    // 0 stands for no marked row, as in an empty array.
    view.marked = hasRow(nPos) ? nPos : 0;
}

// The action and the column blocks may hold the window that owns this control; dropping them
// breaks that cycle.
void Przegladarka::release() noexcept {
    itemSelected = {};
    columns_.clear();
}

Array Przegladarka::cellsOf(int position) {
    const ScopedValue current(nPos, position);
    const auto columns = columns_;  // a column's block may change them
    Array cells;
    int number = 0;
    for (const Column& column : columns) {
        ++number;
        // Columns with a block are counted too: a third column without one shows element 3,
        // whatever the first two do.
        cells.add(cellText(column.value ? column.value() : wiersz().array().at(number)));
    }
    return cells;
}

}  // namespace vostrel
