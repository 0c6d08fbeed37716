#include "platform/tekra/windows/label.hpp"

#include "platform/runtime/module.hpp"

namespace vostrel {
namespace {

const Module exports([](Module& m) {
    m.defineClass("Napis", [](ClassBuilder& c) {
        c.inherits("Kontrolka").constructor<Napis>();
        c.chained("init", &Napis::init);
        c.method("caption", &Napis::caption);
    });
});

}  // namespace

void Napis::init(const Parent& parent, Position position, std::string text) {
    Control::init(parent, position, {});
    text_ = std::move(text);
}

}  // namespace vostrel
