#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/runtime/error.hpp"
#include "platform/runtime/file_locks.hpp"

namespace vostrel::dbf {

/// What the operating system tells of a file without opening it.
struct FileStamp {
    /// Device and inode.
    using Identity = std::pair<std::uint64_t, std::uint64_t>;

    Identity identity;
    std::int64_t size = 0;
    std::chrono::nanoseconds changed{};

    /// None when there is no such file.
    static std::optional<FileStamp> of(const std::string& path);

    bool operator==(const FileStamp&) const = default;
};

/// An open file, read and written at given offsets. Every failure raises an error that names it.
class BinaryFile {
public:
    enum class Access { read, write };

    BinaryFile(std::string path, Access access);
    BinaryFile(const BinaryFile&) = delete;
    BinaryFile& operator=(const BinaryFile&) = delete;
    ~BinaryFile();

    /// Makes a file with all its bytes at once, unless there is one.
    static void create(const std::string& path, std::string_view bytes);

    const std::string& path() const { return path_; }
    FileStamp stamp() const;
    ReadLock lockForReading(std::int64_t place, std::chrono::milliseconds patience) const;

    /// Fewer bytes where the file ends.
    std::string readUpTo(std::int64_t offset, std::size_t count) const;
    /// A file that ends too early is damaged.
    std::string read(std::int64_t offset, std::size_t count) const;

    /// When not all can be written, as on a full disk, the bytes that were there are put back. `old` has
    /// them; where it is shorter than `bytes`, the file ended.
    void write(std::int64_t offset, std::string_view bytes, std::string_view old) const;

private:
    bool tryWrite(std::int64_t offset, std::string_view bytes) const;

    std::string path_;
    int descriptor_;
};

/// Bytes of a file that no writer of the format leaves there.
class DamageError : public RuntimeError {
public:
    DamageError(const std::string& path, std::string problem)
        : RuntimeError(path + ": is damaged: " + problem), problem_(std::move(problem)) {}

    /// What was found, without the file's name.
    const std::string& problem() const { return problem_; }

private:
    std::string problem_;
};

/// Raises the error "path: is damaged: problem".
[[noreturn]] void failAsDamaged(const std::string& path, const std::string& problem);

/// Looks again and again, with pauses that add up to a quarter of a second, until `whole` is true, and answers
/// whether it became so. Some programs count what they append to a file before they write it, so a count that
/// runs ahead of the file is damage only once it stays so.
bool waitForAppend(const std::function<bool()>& whole);

/// Whole numbers of up to four bytes, the lowest byte first.
std::uint32_t fromLittleEndian(std::string_view bytes);
std::string toLittleEndian(std::size_t number, std::size_t width);

}  // namespace vostrel::dbf
