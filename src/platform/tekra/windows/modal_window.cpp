#include "platform/tekra/windows/modal_window.hpp"

#include <ranges>

#include "platform/runtime/module.hpp"
#include "platform/runtime/runtime.hpp"
#include "platform/runtime/text.hpp"
#include "platform/tekra/windows/buttons.hpp"

namespace vostrel {

/// A class variable, because those go first when the runtime ends: an action may own an opened table.
struct OpenWindows {
    static std::vector<std::shared_ptr<OknoModalne>>& all() {
        return classObject("OknoModalne").variables<OpenWindows>().oldestFirst;
    }

    /// Null when none is shown.
    static std::shared_ptr<OknoModalne> newestShown() {
        for (const auto& window : std::views::reverse(all()))
            if (window->shown_)
                return window;
        return nullptr;
    }

    ~OpenWindows() {
        for (const auto& window : oldestFirst)
            window->release();
    }

    std::vector<std::shared_ptr<OknoModalne>> oldestFirst;
};

namespace {

const Module exports([](Module& m) {
    m.defineClass("OknoModalne", [](ClassBuilder& c) {
        c.constructor<OknoModalne>();
        c.chained("init", &OknoModalne::init);
        c.chained("create", &OknoModalne::create);
        c.method("status", &OknoModalne::status);
        c.method("drawingArea", &OknoModalne::drawingArea);
        c.method("childList", &OknoModalne::childList);
        c.method("currentSize", &OknoModalne::currentSize);
        c.method("drawingareaCurrentSize", &OknoModalne::drawingareaCurrentSize);
        c.chained("centruj", &OknoModalne::centruj);
        c.chained("show", &OknoModalne::show);
        c.chained("showModal", &OknoModalne::showModal);
        c.chained("destroy", &OknoModalne::destroy);
        c.variable("minSize", &OknoModalne::minSize);
        c.variable("close", &OknoModalne::onClose);
    });
});

}  // namespace

std::shared_ptr<OknoModalne> OknoModalne::make(Extent size, std::string title) {
    auto window = std::make_shared<OknoModalne>();
    window->init(size, std::move(title));
    window->create();
    return window;
}

void OknoModalne::init(Extent size, std::string title) {
    size_ = size;
    title_ = std::move(title);
}

void OknoModalne::create() {
    if (status_ != Status::initialised)
        return;
    OpenWindows::all().push_back(std::static_pointer_cast<OknoModalne>(shared_from_this()));
    status_ = Status::created;
}

void OknoModalne::show() {
    create();
    shown_ = true;
}

void OknoModalne::showModal() {
    const auto alive = shared_from_this();
    const ScopeExit destroyed([this] { destroy(); });
    show();
    if (isOpen())
        presenter().serve(*this);
    if (isOpen())
        close();
}

void OknoModalne::destroy() noexcept {
    const auto alive = weak_from_this().lock();
    if (isOpen())
        std::erase(OpenWindows::all(), alive);
    release();
}

void OknoModalne::release() noexcept {
    status_ = Status::destroyed;
    onClose = {};
    releaseControls();
}

Dialog::View OknoModalne::view() const {
    View seen{title_};
    for (const auto& control : std::vector(childList()))
        control->appearIn(seen);
    return seen;
}

std::shared_ptr<ListControl> OknoModalne::list() const {
    for (const auto& control : childList())
        if (auto found = std::dynamic_pointer_cast<ListControl>(control))
            return found;
    return nullptr;
}

bool OknoModalne::mark(int item) {
    const auto items = list();
    return items && items->mark(item);
}

void OknoModalne::select() {
    if (const auto items = list())
        items->select();
}

bool OknoModalne::press(std::string_view caption) {
    for (const auto& control : childList()) {
        const auto button = std::dynamic_pointer_cast<PrzyciskZIkona>(control);
        if (button && button->isEnabled() && upper(button->name()) == upper(caption)) {
            button->activate();
            return true;
        }
    }
    return false;
}

void OknoModalne::close() {
    if (onClose)
        onClose();
    else
        destroy();
}

void serveShownWindows() {
    while (const auto window = OpenWindows::newestShown())
        window->showModal();
}

void destroyShownWindows() noexcept {
    while (const auto window = OpenWindows::newestShown())
        window->destroy();
}

}  // namespace vostrel
