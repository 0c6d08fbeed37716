#pragma once

#include <string>
#include <string_view>

namespace vostrel {

/// A new, empty folder, removed with all that it holds at the end of the scope.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    /// Without a closing separator.
    const std::string& path() const { return path_; }
    /// The path of something in the folder.
    std::string operator/(std::string_view name) const { return path_ + '/' + std::string(name); }

private:
    std::string path_;
};

}  // namespace vostrel
