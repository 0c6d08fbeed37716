/*
 * Builds a modal window with a table of choices above which stand OK and Anuluj, and reports the
 * outcome through callbacks. Each button's action destroys the window first and then calls back,
 * and picking a row in the table does the same as OK. The actions hold the window that owns them,
 * a cycle that lasts until destroying the window drops them.
 */
#include "platform/tekra/windows/choice_window.hpp"

namespace vostrel {
namespace {

constexpr int buttonsY = 10;

constexpr Extent windowSize{700, 480};
constexpr Position browsePosition{10, 45};
constexpr Extent browseSize{680, 420};
constexpr int headingLines = 2;
constexpr int okHelpPage = 1592;
constexpr int cancelHelpPage = 1593;

std::shared_ptr<Przegladarka> addBrowse(OknoModalne& window, const Choice& choice) {
    auto browse = window.add<Przegladarka>(browsePosition, browseSize);
    browse->nWiersze = headingLines;
    browse->aArray = choice.rows;
    for (const Przegladarka::Column& column : choice.columns)
        browse->addColumn(column);
    browse->przeskaluj(choice.stretchedColumn);
    return browse;
}

}  // namespace

OkCancel addOkCancel(OknoModalne& window, std::optional<int> left) {
    constexpr Extent size = OkCancel::buttonSize;
    constexpr int step = size.width + OkCancel::gap;
    // Centres the pair: with buttons 90 wide, a gap of 10 and a window of 700, x is (700 - 100 -
    // 90) / 2 = 255, which leaves 255 on either side.
    const int x = left.value_or((window.drawingareaCurrentSize().width - step - size.width) / 2);
    OkCancel buttons{window.add<PrzyciskZIkona>(Position{x, buttonsY}, size, "OK", Ikona::ok),
                     window.add<PrzyciskZIkona>(Position{x + step, buttonsY}, size, "Anuluj", Ikona::anuluj)};
    // Only cancel gets an action here; OK does nothing until the caller gives it one.
    buttons.cancel->activate = [held = std::static_pointer_cast<OknoModalne>(window.shared_from_this())] {
        held->destroy();
    };
    return buttons;
}

void showChoice(Choice choice) {
    const auto window = OknoModalne::make(windowSize, choice.title);
    const auto browse = addBrowse(*window, choice);
    const auto [ok, cancel] = addOkCancel(*window);
    if (choice.withHelp) {
        ok->helpLink = okHelpPage;
        cancel->helpLink = cancelHelpPage;
    }
    // Holding browse keeps the rows and nPos readable after the window is destroyed. With no rows,
    // OK just closes and neither callback runs.
    ok->activate = [window, browse, onChosen = std::move(choice.onChosen)] {
        window->destroy();
        if (!browse->aArray.empty())
            onChosen(browse->nPos);
    };
    // Replaces the plain closing action from addOkCancel.
    cancel->activate = [window, onCancelled = std::move(choice.onCancelled)] {
        window->destroy();
        onCancelled();
    };
    // Copies the action, so it must come after ok->activate is set.
    browse->itemSelected = ok->activate;
    SETAPPFOCUS(*browse);
    window->show();
}

}  // namespace vostrel
