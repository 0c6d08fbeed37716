#include "platform/tekra/network_section.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "platform/morwal/data_folders.hpp"
#include "platform/runtime/files.hpp"
#include "platform/runtime/module.hpp"
#include "platform/runtime/runtime.hpp"

namespace vostrel {
namespace {

constexpr std::chrono::seconds patience{5};

struct EnteredByHost : std::multimap<std::string, Lock> {};

/// The lock file of the sections of the last data root, kept open by the process that opened it while it is the file
/// at its path: a document's payments enter a section each time they are spread.
struct SectionFile {
    pid_t process = 0;
    std::string path;
    struct stat status {};
    std::shared_ptr<LockFile> file;
};

LockFile& sectionFile() {
    SectionFile& known = Runtime::state<SectionFile>();
    // A forked process shares the locks of a file that it inherited open, so it opens its own.
    if (known.process != getpid())
        known = {getpid()};
    std::string path = nativePath(KatalogKorzenia() + "\\sekcje.lck");
    struct stat status {};
    if (!known.file || path != known.path || stat(path.c_str(), &status) != 0 || status.st_ino != known.status.st_ino ||
        status.st_dev != known.status.st_dev) {
        known.file = LockFile::at(path);
        if (stat(path.c_str(), &known.status) != 0)
            known.status = {};
        known.path = std::move(path);
    }
    return *known.file;
}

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

Lock SekcjaSieciowa::wejdz(std::string_view name, std::chrono::milliseconds wait) {
    if (KatalogKorzenia().empty())
        throw RuntimeError("a network section needs a firm's data root");
    return sectionFile().lock(lockPlaceOf(name), wait);
}

}  // namespace vostrel
