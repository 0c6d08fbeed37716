#pragma once

#include <string>
#include <vector>

#include "platform/tekra/windows/modal_window.hpp"

namespace vostrel {

/// A line for the window and one for each control, with all that the user's view leaves out:
///
///     OknoModalne {700, 480}
///     Przegladarka {10, 45} {680, 420} lines 2 columns 3C 25C stretched 2 focus
///     PrzyciskZIkona {245, 10} {100, 25} OK icon 9 key 65649 help 1592
std::vector<std::string> layoutOf(const OknoModalne& window);

}  // namespace vostrel
