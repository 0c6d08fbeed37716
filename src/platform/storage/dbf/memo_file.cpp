#include "platform/storage/dbf/memo_file.hpp"

#include <algorithm>
#include <filesystem>

#include "platform/runtime/files.hpp"
#include "platform/storage/dbf/binary_file.hpp"
#include "platform/storage/dbf/header.hpp"

namespace vostrel::dbf {
namespace {

constexpr std::int64_t blockSize = 512;
/// Block 0 begins with the number of blocks in use.
constexpr std::size_t countWidth = 4;
constexpr std::size_t versionOffset = 16;
constexpr char version = 3;

std::string memoPathOf(const std::string& tablePath) {
    return std::filesystem::path(tablePath).replace_extension(".dbt");
}

std::int64_t blocksFor(std::int64_t size) {
    return (size + blockSize - 1) / blockSize;
}

std::string countBytes(std::int64_t blocks) {
    return toLittleEndian(static_cast<std::size_t>(blocks), countWidth);
}

/// Raises an error when the file ends before its last text does.
std::int64_t countedBlocks(const BinaryFile& file) {
    const std::int64_t count = fromLittleEndian(file.read(0, countWidth));
    // Other programs do not fill up the last block, and some count one more when a text fills it exactly.
    const std::int64_t size = file.stamp().size;
    const std::int64_t lastBlock = blocksFor(size) - 1;
    if (count > 1 && size < count * blockSize &&
        (size < (count - 1) * blockSize ||
         file.readUpTo(lastBlock * blockSize, blockSize).find(endMark) == std::string::npos))
        failAsDamaged(file.path(), "it is cut short");
    return count;
}

}  // namespace

MemoFile::MemoFile(const std::string& tablePath)
    : path_(findPath(memoPathOf(tablePath)).value_or(memoPathOf(tablePath))) {
    countedBlocks(BinaryFile(path_, BinaryFile::Access::read));
}

void MemoFile::create(const std::string& tablePath) {
    std::string bytes = countBytes(1);
    bytes.resize(blockSize);
    bytes[versionOffset] = version;
    BinaryFile::create(memoPathOf(tablePath), bytes);
}

std::string MemoFile::read(std::int64_t block) const {
    const BinaryFile file(path_, BinaryFile::Access::read);
    std::string text;
    for (;;) {
        const std::string more =
            file.readUpTo(block * blockSize + std::ssize(text), std::max<std::size_t>(text.size(), blockSize));
        if (more.empty())
            failAsDamaged(path_, "the text at block " + std::to_string(block) + " has no end");
        const std::size_t end = more.find(endMark);
        text.append(more, 0, end);
        if (end != std::string::npos)
            return text;
    }
}

std::int64_t MemoFile::append(std::string_view text) const {
    const BinaryFile file(path_, BinaryFile::Access::write);
    const std::int64_t counted = countedBlocks(file);
    // The count lags behind the file when a writer was killed, or when it is garbled.
    const std::int64_t block = std::max(counted, blocksFor(file.stamp().size));

    std::string bytes = std::string(text) + endMark + endMark;
    const std::int64_t blocks = blocksFor(std::ssize(bytes));
    bytes.resize(static_cast<std::size_t>(blocks * blockSize));
    file.write(block * blockSize, bytes, "");
    file.write(0, countBytes(block + blocks), countBytes(counted));
    return block;
}

}  // namespace vostrel::dbf
