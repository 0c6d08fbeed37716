#include "platform/tekra/windows/options_editor.hpp"

#include "platform/morwal/presenter.hpp"
#include "platform/runtime/module.hpp"

namespace vostrel {
namespace {

const Module exports([](Module& m) {
    m.defineClass("OknoEdycjiOpcji", [](ClassBuilder& c) { c.method("Stworz", OknoEdycjiOpcji::Stworz); });
});

}  // namespace

void OknoEdycjiOpcji::Stworz(const std::string& page) {
    Value argument = page;
    presenter().hostMessage("OknoEdycjiOpcji:Stworz", {&argument, 1});
}

}  // namespace vostrel
