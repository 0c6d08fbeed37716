/*
 * Finds settings files in the firm's data root and takes web addresses from them, falling back on
 * each service's usual address.
 */
#include "platform/application/settings_files.hpp"

#include "platform/morwal/data_folders.hpp"
#include "platform/runtime/module.hpp"

namespace vostrel {
namespace {

const Module exports([](Module& m) {
    m.defineClass("Ustawienia", [](ClassBuilder& c) { c.method("ini", Ustawienia::ini); });
});

}  // namespace

IniFile Ustawienia::ini(std::string_view name) {
    IniFile file;
    // With no root the path would be relative to the working folder, so nothing is loaded.
    if (!KatalogKorzenia().empty())
        file.load(KatalogKorzenia() + std::string(name) + ".ini");
    return file;
}

std::string WebService::baseAddress() const {
    std::string address = Ustawienia::ini("Ustawienia").get("Adresy", key);
    // Drops all closing slashes. If the text is empty or only slashes, the search gives `npos`,
    // `npos + 1` wraps to 0 and everything is erased, which leads to the usual address.
    address.erase(address.find_last_not_of('/') + 1);
    return address.empty() ? std::string(usualAddress) : address;
}

}  // namespace vostrel
