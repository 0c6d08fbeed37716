#include "platform/tekra/windows/drop_down.hpp"

#include "platform/runtime/module.hpp"

namespace vostrel {
namespace {

const Module exports([](Module& m) {
    m.defineClass("PoleZwijane", [](ClassBuilder& c) {
        c.inherits("Kontrolka").constructor<PoleZwijane>();
        c.chained("addItem", &PoleZwijane::addItem);
        c.chained("ustawDana", &PoleZwijane::ustawDana);
        c.method("pobierzDana", &PoleZwijane::pobierzDana);
        c.method("pobierzZawartosc", &PoleZwijane::pobierzZawartosc);
    });
});

}  // namespace

std::string PoleZwijane::pobierzZawartosc() const {
    return selected_ == 0 ? "" : items_[static_cast<std::size_t>(selected_ - 1)];
}

bool PoleZwijane::mark(int item) {
    if (item < 1 || item > std::ssize(items_))
        return false;
    selected_ = item;
    return true;
}

void PoleZwijane::appearIn(Dialog::View& view) {
    for (const std::string& text : items_)
        view.items.push_back({text});
    view.marked = selected_;
}

}  // namespace vostrel
