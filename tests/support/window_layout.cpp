/*
 * Turns a window and its controls into lines of text that a test can compare whole. layoutOf puts
 * the window first and then one line for each entry of its child list, in the list's order. lineOf
 * writes the class and place of a control and hands buttons and browses on for their own details.
 */
#include "support/window_layout.hpp"

#include <sstream>

#include "platform/tekra/windows/browse.hpp"
#include "platform/tekra/windows/buttons.hpp"

namespace vostrel {
namespace {

void describeButton(const PrzyciskZIkona& button, std::ostream& line) {
    if (!button.caption().empty())
        line << ' ' << button.caption();
    line << " icon " << toValue(button.ikona());
    if (button.skrotKlawiszowy() != 0)
        line << " key " << button.skrotKlawiszowy();
}

void describeBrowse(const Przegladarka& browse, std::ostream& line) {
    line << " lines " << browse.nWiersze << " columns";
    // Width and type are joined without a space, so a character column of width 3 reads 3C.
    for (const Przegladarka::Column& column : browse.columns())
        line << ' ' << column.width << column.type;
    line << " stretched " << browse.stretchedColumn();
}

std::string lineOf(const Control& control) {
    std::ostringstream line;
    line << control.className() << ' ' << toValue(control.currentPos());
    // A width of 0 leaves the size out, whatever the height is.
    if (control.currentSize().width != 0)
        line << ' ' << toValue(control.currentSize());
    if (const auto* button = dynamic_cast<const PrzyciskZIkona*>(&control))
        describeButton(*button, line);
    if (const auto* browse = dynamic_cast<const Przegladarka*>(&control))
        describeBrowse(*browse, line);
    if (!control.helpLink.isNil())
        line << " help " << control.helpLink;
    line << (control.tabStop ? "" : " no tab stop") << (hasFocus(control) ? " focus" : "");
    return line.str();
}

}  // namespace

std::vector<std::string> layoutOf(const OknoModalne& window) {
    // The braces make a list of one string, the window's line, to which the controls are added.
    std::vector lines{std::string(window.className()) + ' ' + literal(toValue(window.currentSize()))};
    for (const auto& control : window.childList())
        lines.push_back(lineOf(*control));
    return lines;
}

}  // namespace vostrel
