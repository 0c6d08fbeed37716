/*
 * Makes a uniquely named folder in the system's temporary directory and deletes it with the
 * object.
 */
#include "support/temporary_folder.hpp"

#include <cstdlib>
#include <filesystem>

#include "platform/runtime/files.hpp"

namespace vostrel {

TemporaryFolder::TemporaryFolder() : path_(std::filesystem::temp_directory_path() / "vostrel-XXXXXX") {
    // mkdtemp writes the chosen name over the X's inside path_ itself.
    if (mkdtemp(path_.data()) == nullptr)
        failOnFile(path_, "cannot be made");
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace vostrel
