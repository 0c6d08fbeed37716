/*
 * Keeps two process-wide registries, functions with classes and variables, that point to the
 * exports modules own. Lookups take the newest entry of a name, so when a module goes, the older
 * one shows again.
 */
#include "platform/runtime/module.hpp"

#include <vector>

#include "platform/runtime/runtime.hpp"

namespace vostrel {
namespace {

/// The exports of each name, the newest last.
using Registry = NameMap<std::vector<const Module::Export*>>;

Registry& registry(bool ofVariables) {
    // Never destroyed: static modules of any shared object leave it while the process ends.
    static auto& registries = *new std::array<Registry, 2>;
    return registries[ofVariables ? 1 : 0];
}

Registry& registryOf(const Module::Export& entry) {
    return registry(static_cast<bool>(entry.assign));
}

const Module::Export* newest(const Registry& exports, std::string_view name) {
    const auto found = exports.find(name);
    // A name whose modules have all gone keeps an empty list, which counts as not found.
    return found == exports.end() || found->second.empty() ? nullptr : found->second.back();
}

}  // namespace

Module::~Module() {
    for (const Export& entry : exports_) {
        // The living class object was made from a definition that may be going away, so it is
        // dropped first.
        if (entry.definition)
            Runtime::forgetClass(entry.name);
        std::erase(registryOf(entry)[entry.name], &entry);
    }
}

Module& Module::defineClass(std::string_view name, ClassDefinition definition) {
    // An object already made from an older definition would otherwise go on answering under this
    // name.
    Runtime::forgetClass(name);
    const auto classFunction = [](const Call& call) -> Value { return classObject(call.name).shared_from_this(); };
    return add({{std::string(name), classFunction, {}}, std::move(definition)});
}

const Module::Export* Module::findFunction(std::string_view name) {
    return newest(registry(false), name);
}

const Module::Export* Module::findVariable(std::string_view name) {
    return newest(registry(true), name);
}

Module& Module::add(Export entry) {
    const Export& added = exports_.emplace_back(std::move(entry));
    // The registry keeps the address, which holds because a std::list does not move its elements
    // as it grows.
    registryOf(added)[added.name].push_back(&added);
    return *this;
}

}  // namespace vostrel
