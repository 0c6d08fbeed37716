#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The file layer. Paths are texts as the rules build them: with "\" or "/", doubled or not.
// A failure raises a RuntimeError that names the file.
namespace vostrel {

/// The path as the operating system takes it: single "/" between names and none at the end.
std::string nativePath(std::string_view path);

/// The native path of what exists there, its last name in whatever letter case.
std::optional<std::string> findPath(std::string_view path);

/// Whether a file or a folder is there.
bool pathExists(std::string_view path);
bool isFolder(std::string_view path);

struct FileStatus {
    std::uint64_t bytes;
    std::chrono::sys_time<std::chrono::milliseconds> changed;
};

/// None unless an ordinary file is there: no folder, pipe or device.
std::optional<FileStatus> fileStatus(std::string_view path);

/// The names of the files and folders in a folder, sorted; none when there is no such folder.
std::vector<std::string> listFolder(std::string_view path);

/// The folder of the running program; empty when the system does not tell.
std::string programFolder();

/// Makes a folder, with those above it.
void makeFolder(std::string_view path);

/// The bytes of a file; none when there is no such file.
std::optional<std::string> readFile(std::string_view path);

/// Writes a whole file, atomically: a failure leaves the old one as it was.
void replaceFile(std::string_view path, std::string_view bytes);

/// False when the file could not be removed.
bool removeFile(std::string_view path);

/// Raises the error "path: problem: what errno says".
[[noreturn]] void failOnFile(std::string_view path, std::string_view problem);

}  // namespace vostrel
