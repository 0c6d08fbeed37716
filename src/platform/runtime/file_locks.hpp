#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace vostrel {

class LockFile;

/// A number for a name by which processes agree on the places of their locks, so it is the same in every
/// build, 32-bit or 64-bit (FNV-1a, where std::hash differs by build).
std::uint32_t lockPlaceOf(std::string_view name);

/// A lock that is held until this is destroyed; false when it was refused.
class [[nodiscard]] Lock {
public:
    Lock() = default;
    Lock(Lock&&) noexcept = default;
    Lock& operator=(Lock&& other) noexcept;
    ~Lock();

    explicit operator bool() const { return file_ != nullptr; }

private:
    friend class LockFile;

    /// A number for a name by which processes agree on the places of their locks, so it is the same in every
    /// build, 32-bit or 64-bit (FNV-1a, where std::hash differs by build).
    std::uint32_t lockPlaceOf(std::string_view name);

    Lock(std::shared_ptr<LockFile> file, std::int64_t place) : file_(std::move(file)), place_(place) {}

    std::shared_ptr<LockFile> file_;
    std::int64_t place_ = 0;
};

/// The operating system's locks on single bytes of a file, which need not be that long.
/// They hold between processes and die with their owner; within a process they nest.
class LockFile : public std::enable_shared_from_this<LockFile> {
public:
    /// The process's one LockFile for the file at a native path. The file is made when it is missing.
    static std::shared_ptr<LockFile> at(const std::string& path);

    LockFile(const LockFile&) = delete;
    LockFile& operator=(const LockFile&) = delete;
    ~LockFile();

    Lock lock(std::int64_t place, std::chrono::milliseconds patience);
    /// Whether this process holds the Lock on the byte.
    bool holds(std::int64_t place) const { return depths_.contains(place); }

private:
    friend class Lock;

    LockFile(std::string path, int descriptor) : path_(std::move(path)), descriptor_(descriptor) {}

    void unlock(std::int64_t place) noexcept;

    std::string path_;
    int descriptor_;
    std::unordered_map<std::int64_t, int> depths_;
};

/// Keeps everyone, this process too, from taking the Lock on a byte of a file that is open for reading.
/// Any number of readers hold it at once. It does not nest, and raises an error when it is refused.
class [[nodiscard]] ReadLock {
public:
    ReadLock(int descriptor, const std::string& path, std::int64_t place, std::chrono::milliseconds patience);
    ReadLock(const ReadLock&) = delete;
    ReadLock& operator=(const ReadLock&) = delete;
    ~ReadLock();

private:
    int descriptor_;
    std::int64_t place_;
};

}  // namespace vostrel
