/*
 * Opens, stamps, reads and writes files through POSIX descriptors, and turns numbers into bytes
 * and back. A BinaryFile owns its descriptor from construction to destruction and gives an offset
 * with each read and write, so it depends on no current file position. Short transfers are
 * continued and interrupted calls repeated. Other failures go to failOnFile or, for a file that
 * ends too early, to failAsDamaged.
 */
#include "platform/storage/dbf/binary_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <thread>
#include <tuple>

#include "platform/runtime/error.hpp"
#include "platform/runtime/files.hpp"
#include "platform/runtime/scope_exit.hpp"

namespace vostrel::dbf {
namespace {

FileStamp stampOf(const struct stat& status) {
    // The time of the last change, not of modification: no program can set that one back.
    return {{status.st_dev, status.st_ino},
            status.st_size,
            std::chrono::seconds(status.st_ctim.tv_sec) + std::chrono::nanoseconds(status.st_ctim.tv_nsec)};
}

int openForReading(const std::string& path) {
    // Without O_NONBLOCK, a pipe under a table's name would be waited on for ever.
    const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        failOnFile(path, "cannot be opened");
    return descriptor;
}

int openForWriting(const std::string& path) {
    // Whoever makes a folder read-only means the tables in it too.
    const auto folder = std::filesystem::path(path).replace_filename(".");
    // The "." makes "tables/a.dbf" into "tables/." and a bare "a.dbf" into ".", so there is always
    // a folder to ask about. AT_EACCESS asks for the effective user, the one that open goes by.
    const bool allowed = faccessat(AT_FDCWD, folder.c_str(), W_OK, AT_EACCESS) == 0;
    const int descriptor = allowed ? open(path.c_str(), O_RDWR | O_CLOEXEC) : -1;
    if (descriptor < 0)
        failOnFile(path, "cannot be opened for writing");
    return descriptor;
}

}  // namespace

std::optional<FileStamp> FileStamp::of(const std::string& path) {
    if (struct stat status{}; stat(path.c_str(), &status) == 0)
        return stampOf(status);
    // ENOTDIR means that a part of the path is a plain file, so nothing can exist below it.
    if (errno != ENOENT && errno != ENOTDIR)
        failOnFile(path, "cannot be examined");
    return std::nullopt;
}

// path_ is declared before descriptor_ and so is set first; the openers need it, as the parameter
// has been moved from.
BinaryFile::BinaryFile(std::string path, Access access)
    : path_(std::move(path)), descriptor_(access == Access::read ? openForReading(path_) : openForWriting(path_)) {}

BinaryFile::~BinaryFile() {
    close(descriptor_);
}

void BinaryFile::create(const std::string& path, std::string_view bytes) {
    if (pathExists(path))
        return;
    // The process number keeps two processes on one machine from sharing a draft. The draft lies
    // beside the final file because a hard link cannot cross file systems.
    const std::string draft = path + '.' + std::to_string(getpid());
    replaceFile(draft, bytes);
    const ScopeExit cleaning([&] { unlink(draft.c_str()); });
    // Unlike a rename, a link leaves alone a file that another workstation has made meanwhile.
    if (link(draft.c_str(), path.c_str()) != 0 && errno != EEXIST)
        failOnFile(path, "cannot be made");
}

FileStamp BinaryFile::stamp() const {
    struct stat status {};
    if (fstat(descriptor_, &status) != 0)
        failOnFile(path_, "cannot be examined");
    return stampOf(status);
}

ReadLock BinaryFile::lockForReading(std::int64_t place, std::chrono::milliseconds patience) const {
    return {descriptor_, path_, place, patience};
}

// One pread may give less than was asked for, so only 0 counts as the end. Asking for 100 bytes
// where 60 are left answers 60.
std::string BinaryFile::readUpTo(std::int64_t offset, std::size_t count) const {
    std::string bytes(count, '\0');
    std::size_t done = 0;
    while (done < count) {
        const ssize_t got = pread(descriptor_, &bytes[done], count - done, offset + static_cast<std::int64_t>(done));
        if (got == 0)
            break;
        if (got > 0)
            done += static_cast<std::size_t>(got);
        else if (errno != EINTR)
            failOnFile(path_, "cannot be read");
    }
    bytes.resize(done);
    return bytes;
}

std::string BinaryFile::read(std::int64_t offset, std::size_t count) const {
    std::string bytes = readUpTo(offset, count);
    if (bytes.size() < count)
        failAsDamaged(path_, "it is cut short");
    return bytes;
}

void BinaryFile::write(std::int64_t offset, std::string_view bytes, std::string_view old) const {
    if (tryWrite(offset, bytes))
        return;
    // Putting the old bytes back makes further system calls, which may overwrite errno, so the
    // first cause is kept for the message.
    const int reason = errno;
    // Say 100 bytes are appended at offset 500 with `old` empty, and the disk fills after 40. The
    // size is then 540, and the file is cut back to 500. The minimum keeps ftruncate from
    // lengthening a file that ends earlier.
    if (old.size() < bytes.size())
        std::ignore = ftruncate(descriptor_, std::min(stamp().size, offset + std::ssize(old)));
    tryWrite(offset, old);
    errno = reason;
    failOnFile(path_, "cannot be written");
}

// On false, some of the bytes may already be in the file, and errno still tells why the rest are
// not.
bool BinaryFile::tryWrite(std::int64_t offset, std::string_view bytes) const {
    while (!bytes.empty()) {
        const ssize_t count = pwrite(descriptor_, bytes.data(), bytes.size(), offset);
        if (count >= 0) {
            bytes.remove_prefix(static_cast<std::size_t>(count));
            offset += count;
        } else if (errno != EINTR) {
            return false;
        }
    }
    return true;
}

void failAsDamaged(const std::string& path, const std::string& problem) {
    throw DamageError(path, problem);
}

// Sleeps before each look, the first included: 1, 2, 4 and so on to 128 ms, which makes 8 looks in
// at least 255 ms.
bool waitForAppend(const std::function<bool()>& whole) {
    using namespace std::chrono_literals;
    // An append in progress takes microseconds, unless its process is held up.
    for (auto pause = 1ms; pause <= 128ms; pause *= 2) {
        std::this_thread::sleep_for(pause);
        if (whole())
            return true;
    }
    return false;
}

// Starts from the last byte, the highest: 0x10 0x02 gives 2, then 2 * 256 + 16 = 528. Of more than
// four bytes, the highest would be shifted out.
std::uint32_t fromLittleEndian(std::string_view bytes) {
    std::uint32_t number = 0;
    for (; !bytes.empty(); bytes.remove_suffix(1))
        number = number << 8U | static_cast<unsigned char>(bytes.back());
    return number;
}

// 528 in a width of 4 becomes 0x10 0x02 0x00 0x00. A number too large for the width loses its high
// bytes.
std::string toLittleEndian(std::size_t number, std::size_t width) {
    std::string bytes;
    for (; bytes.size() < width; number >>= 8U)
        bytes += static_cast<char>(number & 0xFFU);
    return bytes;
}

}  // namespace vostrel::dbf
