/*
 * Keeps the firm's settings in one map by code, shared by the rules and the host. A host read goes
 * through `receive` to `operator[]`, a host write through `assign`, so both sides see the latest
 * value.
 */
#include "platform/application/firm_settings.hpp"

#include "platform/runtime/module.hpp"
#include "platform/runtime/runtime.hpp"

namespace vostrel {
namespace {

const Module exports([](Module& m) {
    m.defineClass("UstawieniaFirmy", [](ClassBuilder& c) { c.constructor<UstawieniaFirmy>(); });
    m.variable("oUstawieniaFirmy", oUstawieniaFirmy);
});

}  // namespace

Setting UstawieniaFirmy::operator[](std::string_view code) const {
    // A lookup alone, so asking for an unknown code adds no entry and yields an empty Setting,
    // which counts as off in a condition.
    const auto found = values_.find(code);
    return found == values_.end() ? Setting() : Setting(found->second);
}

Value UstawieniaFirmy::receive(std::string_view code, Arguments /*arguments*/) {
    return (*this)[code].value();
}

void UstawieniaFirmy::assign(std::string_view code, Value value) {
    values_[std::string(code)] = std::move(value);
}

UstawieniaFirmy& oUstawieniaFirmy() {
    return Runtime::state<UstawieniaFirmy>();
}

}  // namespace vostrel
