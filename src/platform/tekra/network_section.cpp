#include "platform/tekra/network_section.hpp"

#include <map>

#include "platform/morwal/data_folders.hpp"
#include "platform/runtime/files.hpp"
#include "platform/runtime/module.hpp"
#include "platform/runtime/runtime.hpp"

namespace vostrel {
namespace {

constexpr std::chrono::seconds patience{5};

/// The byte of the lock file that stands for a name. Every build must agree on it, so this is FNV-1a and
/// not std::hash.
std::int64_t placeOf(std::string_view name) {
    std::uint32_t hash = 2'166'136'261U;
    for (const char byte : name)
        hash = (hash ^ static_cast<unsigned char>(byte)) * 16'777'619U;
    return hash;
}

struct EnteredByHost : std::multimap<std::string, Lock> {};

bool enter(const std::string& name) {
    Lock lock = SekcjaSieciowa::wejdz(name);
    if (!lock)
        return false;
    Runtime::state<EnteredByHost>().emplace(name, std::move(lock));
    return true;
}

void leave(const std::string& name) {
    Runtime::state<EnteredByHost>().extract(name);
}

const Module exports([](Module& m) {
    m.defineClass("SekcjaSieciowa", [](ClassBuilder& c) {
        c.method("wejdz", enter);
        c.method("opusc", leave);
    });
});

}  // namespace

Lock SekcjaSieciowa::wejdz(std::string_view name) {
    if (KatalogKorzenia().empty())
        throw RuntimeError("a network section needs a firm's data root");
    return LockFile::at(nativePath(KatalogKorzenia() + "\\sekcje.lck"))->lock(placeOf(name), patience);
}

}  // namespace vostrel
