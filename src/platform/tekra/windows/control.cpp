#include "platform/tekra/windows/control.hpp"

#include "platform/runtime/module.hpp"
#include "platform/runtime/runtime.hpp"

namespace vostrel {
namespace {

struct Focus {
    std::weak_ptr<Object> control;
};

const Module exports([](Module& m) {
    m.function("SETAPPFOCUS", SETAPPFOCUS);
    m.function("STABLEEVENTS", STABLEEVENTS);
    m.defineClass("Kontrolka", [](ClassBuilder& c) {
        c.chained("init", &Control::init);
        c.instanceMethod("create", [](Self<Control> control) -> Control& { return control.object; });
        c.method("currentPos", &Control::currentPos);
        c.method("currentSize", &Control::currentSize);
        c.chained("setPos", &Control::setPos);
        c.variable("tabStop", &Control::tabStop);
        c.variable("helpLink", &Control::helpLink);
    });
});

}  // namespace

void Control::init(const Parent& parent, std::optional<Position> position, std::optional<Extent> size) {
    position_ = position.value_or(Position{});
    size_ = size.value_or(Extent{});
    if (parent)
        parent->controls_.push_back(std::static_pointer_cast<Control>(shared_from_this()));
}

void DrawingArea::releaseControls() noexcept {
    for (const auto& control : std::exchange(controls_, {}))
        control->release();
}

void SETAPPFOCUS(Control& control) {
    Runtime::state<Focus>().control = control.weak_from_this();
}

bool hasFocus(const Control& control) {
    return Runtime::state<Focus>().control.lock().get() == &control;
}

}  // namespace vostrel
