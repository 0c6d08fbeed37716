#include "platform/tekra/network_section.hpp"

#include <map>

#include "platform/morwal/data_folders.hpp"
#include "platform/runtime/files.hpp"
#include "platform/runtime/module.hpp"
#include "platform/runtime/runtime.hpp"

namespace vostrel {
namespace {

constexpr std::chrono::seconds patience{5};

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
    return wejdz(name, patience);
}

Lock SekcjaSieciowa::wejdz(std::string_view name, std::chrono::milliseconds patience) {
    if (KatalogKorzenia().empty())
        throw RuntimeError("a network section needs a firm's data root");
    return LockFile::at(nativePath(KatalogKorzenia() + "\\sekcje.lck"))->lock(lockPlaceOf(name), patience);
}

}  // namespace vostrel
