/*
 * Ties a dlopen handle to an object's life; RTLD_NOW makes unresolved functions fail in the
 * constructor, and a throw there means the destructor never sees null.
 */
#include "platform/runtime/loaded_library.hpp"

#include <dlfcn.h>

#include "platform/runtime/error.hpp"

namespace vostrel {

LoadedLibrary::LoadedLibrary(const std::string& path) : handle_(dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL)) {
    if (handle_ == nullptr)
        throw RuntimeError(std::string("cannot load the library: ") + dlerror());
}

LoadedLibrary::~LoadedLibrary() {
    dlclose(handle_);
}

void* LoadedLibrary::symbol(const std::string& name) const {
    return dlsym(handle_, name.c_str());
}

}  // namespace vostrel
