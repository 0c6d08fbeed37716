/*
 * Holds the main window as a single shared object that the host reaches as `GOkno`. It draws
 * nothing: a request to refresh becomes a message to the presenter, and the list of open windows
 * is a plain array that others fill.
 */
#include "platform/application/main_window.hpp"

#include "platform/morwal/presenter.hpp"
#include "platform/runtime/module.hpp"
#include "platform/runtime/runtime.hpp"

namespace vostrel {
namespace {

const Module exports([](Module& m) {
    m.defineClass("OknoGlowne", [](ClassBuilder& c) {
        c.constructor<OknoGlowne>();
        c.method("Aktualizuj", &OknoGlowne::Aktualizuj);
        // Answers the window itself, so `drawingArea` and the `childList` asked of it end at the
        // same object and the same `children`.
        c.instanceMethod("drawingArea", [](Self<OknoGlowne> window) { return window->shared_from_this(); });
        c.variable("childList", &OknoGlowne::children);
    });
    m.variable("GOkno", GOkno);
});

}  // namespace

void OknoGlowne::Aktualizuj() const {
    presenter().hostMessage("GOkno:Aktualizuj", {});
}

OknoGlowne& GOkno() {
    return Runtime::state<OknoGlowne>();
}

}  // namespace vostrel
