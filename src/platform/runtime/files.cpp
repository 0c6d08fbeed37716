/*
 * Turns paths as the rules write them into native ones and does the file work on them through
 * POSIX calls and std::filesystem. Reading, status, removal and replacement first go through
 * findPath, which falls back on listFolder to match the last name without regard to case. Failures
 * that a caller can expect, such as a missing file, come back as an empty result or false. Others
 * raise a RuntimeError, and failOnFile builds its text from errno, so it has to be called right
 * after the failed call.
 */
#include "platform/runtime/files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include "platform/runtime/error.hpp"
#include "platform/runtime/names.hpp"
#include "platform/runtime/scope_exit.hpp"

namespace vostrel {

namespace fs = std::filesystem;

std::string nativePath(std::string_view path) {
    // The system calls take C strings and would stop at a zero byte, so they would act on a
    // shorter path than the one given.
    if (path.find('\0') != std::string_view::npos)
        throw RuntimeError("a path cannot hold a zero byte");
    std::string native;
    native.reserve(path.size());
    for (const char character : path) {
        if (character != '\\' && character != '/')
            native += character;
        else if (!native.ends_with('/'))
            native += '/';
    }
    // The size check keeps the root: "/" stays "/", while "data\\in//" becomes "data/in".
    if (native.size() > 1 && native.ends_with('/'))
        native.pop_back();
    return native;
}

std::optional<std::string> findPath(std::string_view path) {
    std::string native = nativePath(path);
    if (access(native.c_str(), F_OK) == 0)
        return native;
    // Without a "/" rfind gives npos, and adding 1 wraps it to 0: the whole path is then the name
    // and the folder is empty. For "data/a.txt" the name starts at 5.
    const std::size_t nameStart = native.rfind('/') + 1;
    const std::string folder = native.substr(0, nameStart);
    // Only the last name is matched loosely; the folders before it must have their exact case. The
    // list is sorted, so of "A.txt" and "a.txt" a request for "a.TXT" gets "A.txt".
    for (const std::string& name : listFolder(folder.empty() ? "." : folder))
        if (sameName(name, std::string_view(native).substr(nameStart)))
            return folder + name;
    return std::nullopt;
}

bool pathExists(std::string_view path) {
    return findPath(path).has_value();
}

bool isFolder(std::string_view path) {
    std::error_code unreadable;
    return fs::is_directory(nativePath(path), unreadable);
}

std::optional<FileStatus> fileStatus(std::string_view path) {
    using namespace std::chrono;
    const auto found = findPath(path);
    struct stat status {};
    if (!found || stat(found->c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    return FileStatus{
        static_cast<std::uint64_t>(status.st_size),
        sys_seconds(seconds(status.st_mtim.tv_sec)) + floor<milliseconds>(nanoseconds(status.st_mtim.tv_nsec))};
}

std::vector<std::string> listFolder(std::string_view path) {
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator entry(nativePath(path), error), end; !error && entry != end; entry.increment(error))
        names.push_back(entry->path().filename().string());
    // A missing folder counts as empty, which lets findPath answer "nothing there" for a path
    // below it.
    if (error && error != std::errc::no_such_file_or_directory && error != std::errc::not_a_directory)
        throw RuntimeError(nativePath(path) + ": cannot be listed: " + error.message());
    std::ranges::sort(names);
    return names;
}

std::string programFolder() {
    std::error_code untold;
    return fs::read_symlink("/proc/self/exe", untold).parent_path().string();
}

void makeFolder(std::string_view path) {
    std::error_code error;
    fs::create_directories(nativePath(path), error);
    if (error)
        throw RuntimeError(nativePath(path) + ": cannot be made: " + error.message());
}

std::optional<std::string> readFile(std::string_view path) {
    const auto found = findPath(path);
    if (!found)
        return std::nullopt;
    const int file = open(found->c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0)
        failOnFile(*found, "cannot be opened");
    const ScopeExit closing([file] { close(file); });

    std::string bytes;
    std::array<char, 65'536> buffer{};
    // The loop ends on 0, the end of the file. A count of -1 also enters it, and a read that a
    // signal interrupted is tried again.
    while (const ssize_t count = read(file, buffer.data(), buffer.size())) {
        if (count > 0)
            bytes.append(buffer.data(), static_cast<std::size_t>(count));
        else if (errno != EINTR)
            failOnFile(*found, "cannot be read");
    }
    return bytes;
}

void replaceFile(std::string_view path, std::string_view bytes) {
    const std::string target = findPath(path).value_or(nativePath(path));
    // The draft lies in the target's own folder because rename replaces a file atomically only
    // within one file system.
    const std::string draft = target + '.' + std::to_string(getpid()) + ".tmp";
    const int file = open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (file < 0)
        failOnFile(target, "cannot be written");
    // Runs on failure and success alike; after a successful rename the draft's name is gone and
    // unlink finds nothing to remove.
    const ScopeExit cleaning([&] {
        close(file);
        unlink(draft.c_str());
    });

    if (struct stat old{}; stat(target.c_str(), &old) == 0)
        fchmod(file, old.st_mode);
    while (!bytes.empty()) {
        const ssize_t count = write(file, bytes.data(), bytes.size());
        if (count >= 0)
            bytes.remove_prefix(static_cast<std::size_t>(count));
        else if (errno != EINTR)
            failOnFile(target, "cannot be written");
    }
    // The bytes must reach the disk before the name changes, or a crash could leave the target's
    // name on incomplete content.
    if (fsync(file) != 0 || rename(draft.c_str(), target.c_str()) != 0)
        failOnFile(target, "cannot be written");
}

bool removeFile(std::string_view path) {
    const auto found = findPath(path);
    return found && unlink(found->c_str()) == 0;
}

void failOnFile(std::string_view path, std::string_view problem) {
    // errno is read before the other strings are built, since later calls may change it.
    const std::string reason = std::generic_category().message(errno);
    throw RuntimeError(std::string(path) + ": " + std::string(problem) + ": " + reason);
}

}  // namespace vostrel
