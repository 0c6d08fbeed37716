#pragma once

#include <string>

#include "platform/morwal/presenter.hpp"

namespace vostrel::host {

/// A window for a person to read: its title, labels, numbered items and buttons, on several lines.
std::string windowText(const Dialog::View& view);

/// A wait or progress window, on one line.
std::string activityText(const Activity& activity);

}  // namespace vostrel::host
