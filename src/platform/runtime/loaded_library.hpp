#pragma once

#include <string>

namespace vostrel {

/// A shared library of rules, loaded for as long as this lives.
///
/// Its objects and code blocks die with it, so a host declares it before the Runtime that holds them.
class LoadedLibrary {
public:
    explicit LoadedLibrary(const std::string& path);
    LoadedLibrary(const LoadedLibrary&) = delete;
    LoadedLibrary& operator=(const LoadedLibrary&) = delete;
    ~LoadedLibrary();

    /// The address of an exported C symbol; null when there is none.
    void* symbol(const std::string& name) const;

private:
    void* handle_;
};

}  // namespace vostrel
