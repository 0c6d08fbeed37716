/*
 * Turns a window's view into text in a fixed order: title, labels, the table of headings and
 * items, then buttons and pictures. The table takes two passes, because a column's width is known
 * only once its rows exist: `tableOf` makes the cells and `aligned` pads them.
 */
#include "host/window_text.hpp"

#include <algorithm>
#include <vector>

#include "platform/runtime/conversion.hpp"
#include "platform/runtime/text.hpp"

namespace vostrel::host {
namespace {

using Cells = std::vector<std::string>;

constexpr int indentPerLevel = 2;

// A line end inside a cell would break the table. "\r\n" goes first, so that it leaves one blank
// and not two.
std::string onOneLine(std::string_view text) {
    return replaceAll(replaceAll(replaceAll(text, "\r\n", " "), "\r", " "), "\n", " ");
}

/// The headings, if there are any, and the items, each after a cell for its number.
std::vector<Cells> tableOf(const Dialog::View& view) {
    std::vector<Cells> table;
    const auto addRow = [&](std::string first, const Cells& cells) {
        table.push_back({std::move(first)});
        std::ranges::transform(cells, std::back_inserter(table.back()), onOneLine);
    };
    if (!view.headings.empty())
        addRow("", view.headings);
    // Numbers are padded to the width of the largest: among 12 items, a marked item 3 starts with
    // ">  3.".
    const int digits = length(std::to_string(view.items.size()));
    int number = 0;
    for (const auto& [shown, depth] : view.items) {
        ++number;
        // An array fills one cell for each element. Any other value is a single cell, indented by
        // depth: depth 2 puts four blanks before it.
        addRow((number == view.marked ? "> " : "  ") + padLeft(std::to_string(number), digits) + '.',
               shown.isArray() ? fromValue<Cells>(shown) : Cells{padLeft("", depth * indentPerLevel) + shown.text()});
    }
    return table;
}

std::vector<std::string> aligned(const std::vector<Cells>& table) {
    std::vector<int> widths;
    for (const Cells& row : table) {
        // Rows may differ in length, so the widths grow to the longest row, and new columns start
        // at 0.
        widths.resize(std::max(widths.size(), row.size()));
        for (std::size_t i = 0; i < row.size(); ++i)
            widths[i] = std::max(widths[i], length(row[i]));
    }
    std::vector<std::string> lines;
    for (Cells row : table) {
        for (std::size_t i = 0; i < row.size(); ++i)
            row[i] = padRight(row[i], widths[i]);
        // The last cell is padded too; trimming removes those blanks from the end of the line.
        lines.push_back(trimRight(join(row, "  ")));
    }
    return lines;
}

std::string buttonRow(const Dialog::View& view) {
    std::vector<std::string> row;
    // Disabled names stand in round brackets and the others in square ones, as in "(OK) [Anuluj]".
    for (const auto* names : {&view.buttons, &view.pictures})
        for (const std::string& name : *names)
            row.push_back(std::ranges::count(view.disabled, name) > 0 ? '(' + name + ')' : '[' + name + ']');
    return join(row, " ");
}

}  // namespace

std::string windowText(const Dialog::View& view) {
    std::vector<std::string> lines{"== " + view.title + " =="};
    std::ranges::transform(view.labels, std::back_inserter(lines), onOneLine);
    std::ranges::move(aligned(tableOf(view)), std::back_inserter(lines));
    if (std::string buttons = buttonRow(view); !buttons.empty())
        lines.push_back(std::move(buttons));
    return join(lines, "\n");
}

std::string activityText(const Activity& activity) {
    std::string text = onOneLine(activity.text);
    // Without a positive number of steps no count is shown; 3 done of 10 adds " 3/10".
    if (activity.steps > 0)
        text += ' ' + std::to_string(activity.done) + '/' + std::to_string(activity.steps);
    return activity.cancel ? text + " [Ctrl-C: Anuluj]" : text;
}

}  // namespace vostrel::host
