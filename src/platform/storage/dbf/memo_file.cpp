#include "platform/storage/dbf/memo_file.hpp"

#include <algorithm>
#include <filesystem>
#include <limits>

#include "platform/runtime/files.hpp"
#include "platform/storage/dbf/binary_file.hpp"
#include "platform/storage/dbf/header.hpp"

namespace vostrel::dbf {
namespace {

constexpr std::int64_t blockSize = MemoFile::blockSize;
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

/// None when the file ends before its last text does.
std::optional<std::int64_t> countedIfWhole(const BinaryFile& file) {
    const std::int64_t count = fromLittleEndian(file.read(0, countWidth));
    // Other programs do not fill up the last block, and some count one more when a text fills it exactly.
    const std::int64_t size = file.stamp().size;
    const std::int64_t lastBlock = blocksFor(size) - 1;
    if (count > 1 && size < count * blockSize &&
        (size < (count - 1) * blockSize ||
         file.readUpTo(lastBlock * blockSize, blockSize).find(endMark) == std::string::npos))
        return std::nullopt;
    return count;
}

/// Raises an error when the file ends before its last text does.
std::int64_t countedBlocks(const BinaryFile& file) {
    std::optional<std::int64_t> count = countedIfWhole(file);
    if (!count && !waitForAppend([&] { return (count = countedIfWhole(file)).has_value(); }))
        failAsDamaged(file.path(), "it is cut short");
    return *count;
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

std::string MemoFile::read(std::int64_t block, const NextText& nextText) const {
    const BinaryFile file(path_, BinaryFile::Access::read);
    const auto fail = [&](const std::string& problem) {
        failAsDamaged(path_, "the text at block " + std::to_string(block) + ' ' + problem);
    };
    std::string text;
    std::optional<std::int64_t> room;  // before the next text; asked for once the text leaves its first block
    bool askedAfresh = false;
    const auto roomBefore = [&](std::optional<std::int64_t> next) {
        return next ? (*next - block) * blockSize : std::numeric_limits<std::int64_t>::max();
    };
    for (;;) {
        const auto start = std::ssize(text);
        const std::string more =
            file.readUpTo(block * blockSize + start, std::max<std::size_t>(text.size(), blockSize));
        const std::size_t end = more.find(endMark);
        text.append(more, 0, end);
        // Where the end mark is, or past which it is still to be found.
        const auto reach = std::ssize(text);
        if (end == std::string::npos && more.empty())
            fail("has no end");
        // A writer pads a block with zero bytes after the end marks, and puts none where a text crosses into
        // the next block: a text that runs through them has lost its end.
        for (std::int64_t crossed = (start / blockSize + 1) * blockSize; crossed <= reach; crossed += blockSize)
            if (text[static_cast<std::size_t>(crossed - 1)] == '\0')
                fail("runs into the padding of block " + std::to_string(block + crossed / blockSize - 1));
        if (reach >= blockSize && !room)
            room = roomBefore(nextText(block, false));
        if (room && reach >= *room && !askedAfresh) {
            askedAfresh = true;
            room = roomBefore(nextText(block, true));
        }
        if (room && reach >= *room)
            fail("runs into the text at block " + std::to_string(block + *room / blockSize));
        if (end != std::string::npos)
            return text;
    }
}

bool MemoFile::canHold(std::string_view text) {
    for (std::size_t last = blockSize - 1; last < text.size(); last += blockSize)
        if (text[last] == '\0')
            return false;
    return true;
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
