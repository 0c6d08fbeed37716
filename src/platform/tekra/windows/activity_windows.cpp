/*
 * Keeps the activities in progress on a stack and has the presenter show the newest. A window puts
 * the address of its own activity there when constructed and takes it off in destroy, which brings
 * the one below back into view. Later changes are written to the activity first and then pass
 * through showChange.
 */
#include "platform/tekra/windows/activity_windows.hpp"

#include <algorithm>
#include <vector>

#include "platform/runtime/module.hpp"
#include "platform/runtime/runtime.hpp"

namespace vostrel {
namespace {

/// The oldest first.
std::vector<const Activity*>& shownActivities() {
    return Runtime::state<std::vector<const Activity*>>();
}

void showNewest() {
    // Null tells the presenter that no activity is left.
    presenter().showActivity(shownActivities().empty() ? nullptr : shownActivities().back());
}

const Module exports([](Module& m) {
    m.defineClass("OknoOczekiwania", [](ClassBuilder& c) {
        c.constructor<OknoOczekiwania, std::optional<std::string>, Value, Value, std::shared_ptr<Signal>>();
        c.chained("ustawOpis", &OknoOczekiwania::ustawOpis);
        c.chained("ustawAnuluj", &OknoOczekiwania::ustawAnuluj);
        c.chained("destroy", &OknoOczekiwania::destroy);
    });
    m.defineClass("OknoPostepu", [](ClassBuilder& c) {
        c.constructor<OknoPostepu, int, std::string>();
        c.chained("zrob", &OknoPostepu::zrob);
        c.chained("destroy", &OknoPostepu::destroy);
    });
});

}  // namespace

ActivityWindow::ActivityWindow(Activity activity) : activity_(std::move(activity)) {
    shownActivities().push_back(&activity_);
    showNewest();
}

void ActivityWindow::destroy() noexcept {
    // Erased by address and not popped, since windows may end in any order: if the older of two
    // ends, the newer stays shown. A second call finds nothing to erase.
    if (std::erase(shownActivities(), &activity_) > 0)
        showNewest();
}

void ActivityWindow::showChange() const {
    // A covered window only stores its change, which appears once it is the newest again.
    if (!shownActivities().empty() && shownActivities().back() == &activity_)
        showNewest();
}

OknoOczekiwania::OknoOczekiwania(const std::optional<std::string>& text, std::shared_ptr<Signal> cancel)
    : ActivityWindow({.text = text.value_or("Proszę czekać..."), .cancel = std::move(cancel)}) {}

void OknoOczekiwania::ustawOpis(std::string text) {
    activity_.text = std::move(text);
    showChange();
}

void OknoOczekiwania::ustawAnuluj(std::shared_ptr<Signal> cancel) {
    activity_.cancel = std::move(cancel);
    showChange();
}

void OknoPostepu::zrob() {
    // Extra calls don't run past the end: at 3 of 3 steps, done stays 3.
    activity_.done = std::min(activity_.done + 1, activity_.steps);
    showChange();
}

}  // namespace vostrel
