/*
 * Sets up buttons and enters them in a window's view under the name by which the user knows them.
 * A disabled button is listed twice under that same name, once among the buttons or pictures and
 * once among the disabled, so the two entries can be matched.
 */
#include "platform/tekra/windows/buttons.hpp"

#include "platform/runtime/module.hpp"

namespace vostrel {
namespace {

const Module exports([](Module& m) {
    m.defineClass("PrzyciskZIkona", [](ClassBuilder& c) {
        c.inherits("Kontrolka").constructor<PrzyciskZIkona>();
        c.chained("init", &PrzyciskZIkona::init);
        c.method("caption", &PrzyciskZIkona::caption);
        c.method("ikona", &PrzyciskZIkona::ikona);
        c.chained("enable", &PrzyciskZIkona::enable);
        c.method("isEnabled", &PrzyciskZIkona::isEnabled);
        c.chained("ustawSkrotKlawiszowy", &PrzyciskZIkona::ustawSkrotKlawiszowy);
        c.variable("activate", &PrzyciskZIkona::activate);
    });
    m.defineClass("PrzyciskGraficzny", [](ClassBuilder& c) {
        c.inherits("PrzyciskZIkona").constructor<PrzyciskGraficzny>();
        c.chained("init", &PrzyciskGraficzny::init);
    });
});

}  // namespace

void PrzyciskZIkona::init(const Parent& parent, std::optional<Position> position, Extent size, std::string caption,
                          std::optional<Ikona> icon) {
    Control::init(parent, position, size);
    caption_ = std::move(caption);
    // A button left without an icon and without a caption is therefore named "#0".
    icon_ = icon.value_or(Ikona::brak);
}

std::string PrzyciskZIkona::name() const {
    // An icon-only button with Ikona::usun is named "#12".
    return caption_.empty() ? '#' + std::to_string(static_cast<int>(icon_)) : caption_;
}

// The caption decides the list, not the class: a PrzyciskZIkona with an empty caption also goes
// among the pictures.
void PrzyciskZIkona::appearIn(Dialog::View& view) {
    (caption_.empty() ? view.pictures : view.buttons).push_back(name());
    if (!enabled_)
        view.disabled.push_back(name());
}

}  // namespace vostrel
