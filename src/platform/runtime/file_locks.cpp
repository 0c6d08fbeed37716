/*
 * Locks single bytes of files between processes. `LockFile::at` keeps one object, and so one
 * descriptor, for each file, whose `depths_` lets the process take a byte again that it holds
 * already. A `Lock` shares ownership of its `LockFile` and gives its level back when destroyed.
 * `ReadLock` works on the caller's descriptor instead and bypasses that count, which is why it
 * also conflicts with a `Lock` of its own process.
 */
#include "platform/runtime/file_locks.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <map>
#include <thread>
#include <utility>

#include "platform/runtime/error.hpp"
#include "platform/runtime/files.hpp"
#include "platform/runtime/runtime.hpp"

namespace vostrel {
namespace {

using namespace std::chrono_literals;

/// By device and inode, so that two paths to one file share their locks.
struct OpenLockFiles : std::map<std::pair<dev_t, ino_t>, std::weak_ptr<LockFile>> {};

// Locks of the open file, not of the process: those would all go when any descriptor of the file is closed.
bool setLock(int descriptor, short type, std::int64_t place) {
    // Zeroed, because locks of the open file require `l_pid` to be 0.
    struct flock range {};
    range.l_type = type;
    range.l_whence = SEEK_SET;
    range.l_start = place;
    range.l_len = 1;
    return fcntl(descriptor, F_OFD_SETLK, &range) == 0;
}

bool awaitLock(int descriptor, const std::string& path, short type, std::int64_t place,
               std::chrono::milliseconds patience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    // Tries before it looks at the clock, so a patience of zero still makes one attempt. The
    // pauses double from 50 microseconds up to 2 milliseconds.
    for (auto pause = 50us; !setLock(descriptor, type, place); pause = std::min(pause * 2, 2000us)) {
        // The first two say that another holder is in the way and the third that a signal
        // interrupted the call; anything else would not pass with waiting.
        if (errno != EAGAIN && errno != EACCES && errno != EINTR)
            failOnFile(path, "cannot be locked");
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(pause);
    }
    return true;
}

}  // namespace

std::uint32_t lockPlaceOf(std::string_view name) {
    std::uint32_t hash = 2'166'136'261U;
    // Without the cast, bytes above 127 would be sign-extended where `char` is signed, and the
    // hash would differ between platforms.
    for (const char byte : name)
        hash = (hash ^ static_cast<unsigned char>(byte)) * 16'777'619U;
    return hash;
}

Lock& Lock::operator=(Lock&& other) noexcept {
    // Takes over the lock held so far and releases it at the end, after the new one has been
    // stored.
    const Lock replaced(std::move(*this));
    file_ = std::move(other.file_);
    place_ = other.place_;
    return *this;
}

Lock::~Lock() {
    if (file_)
        file_->unlock(place_);
}

std::shared_ptr<LockFile> LockFile::at(const std::string& path) {
    const int descriptor = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (descriptor < 0)
        failOnFile(path, "cannot be opened for writing");
    // Owns the descriptor from here on, so it is closed when `fstat` fails or when the file turns
    // out to be known already.
    std::shared_ptr<LockFile> opened(new LockFile(path, descriptor));
    struct stat status {};
    if (fstat(descriptor, &status) != 0)
        failOnFile(path, "cannot be examined");

    // Weak, so the map does not keep a file open; an expired entry is replaced by the new object.
    std::weak_ptr<LockFile>& known = Runtime::state<OpenLockFiles>()[{status.st_dev, status.st_ino}];
    if (known.expired())
        known = opened;
    return known.lock();
}

LockFile::~LockFile() {
    close(descriptor_);
}

Lock LockFile::lock(std::int64_t place, std::chrono::milliseconds patience) {
    // The system is asked for the first level alone. Two Locks on one byte count to 2, and the
    // byte is released when the second of them goes.
    if (!depths_.contains(place) && !awaitLock(descriptor_, path_, F_WRLCK, place, patience))
        return {};
    ++depths_[place];
    return {shared_from_this(), place};
}

void LockFile::unlock(std::int64_t place) noexcept {
    // Relies on the place being held, which a `Lock` with a file guarantees.
    const auto held = depths_.find(place);
    if (--held->second == 0) {
        depths_.erase(held);
        setLock(descriptor_, F_UNLCK, place);
    }
}

ReadLock::ReadLock(int descriptor, const std::string& path, std::int64_t place, std::chrono::milliseconds patience)
    : descriptor_(descriptor), place_(place) {
    // When this throws, the destructor does not run, so nothing is unlocked that was not obtained.
    if (!awaitLock(descriptor, path, F_RDLCK, place, patience))
        throw RuntimeError(path + ": is locked by another workstation");
}

ReadLock::~ReadLock() {
    // Needs the caller's descriptor to be open still.
    setLock(descriptor_, F_UNLCK, place_);
}

}  // namespace vostrel
