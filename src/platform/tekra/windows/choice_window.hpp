#pragma once

#include <functional>

#include "platform/tekra/windows/browse.hpp"
#include "platform/tekra/windows/buttons.hpp"
#include "platform/tekra/windows/modal_window.hpp"

namespace vostrel {

/// The buttons "OK" and "Anuluj", side by side at the bottom of a window.
struct OkCancel {
    static constexpr Extent buttonSize{100, 25};
    static constexpr int gap = 10;

    std::shared_ptr<PrzyciskZIkona> ok;      ///< without an action yet
    std::shared_ptr<PrzyciskZIkona> cancel;  ///< destroys the window
};

/// `left` is where "OK" begins; left out, the pair is centred.
OkCancel addOkCancel(OknoModalne& window, std::optional<int> left = {});

/// A list of rows to choose one from, or to confirm as a whole.
struct Choice {
    std::string title;
    std::vector<Przegladarka::Column> columns;
    int stretchedColumn = 0;
    Array rows;
    bool withHelp = true;  ///< whether the buttons lead to the help pages on choosing a row
    /// After "OK" or the selection of a row, with the position of the marked row, counted from 1.
    std::function<void(int)> onChosen;
    /// After "Anuluj".
    Action onCancelled;
};

/// Shows the window of a choice and returns at once. The window is destroyed before either action runs.
void showChoice(Choice choice);

}  // namespace vostrel
