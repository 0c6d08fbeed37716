#include "platform/storage/dbf/memo_starts.hpp"

#include <algorithm>

#include "platform/storage/dbf/memo_file.hpp"

namespace vostrel::dbf {
namespace {

constexpr std::size_t countWidth = 4;

std::int64_t blocksFor(std::int64_t size) {
    return (size + MemoFile::blockSize - 1) / MemoFile::blockSize;
}

}  // namespace

std::optional<std::int64_t> MemoStarts::after(std::int64_t block, const Records& records, bool afresh) {
    catchUp(records);
    // A record that points where the list knows no text was written by a process that did not add at the end.
    if ((afresh || !std::ranges::binary_search(starts_, block)) && !isFresh(records))
        make(records);
    auto next = std::ranges::upper_bound(starts_, block);
    // A text that another process has added since may start before the next one that the list knows. Those of the
    // records added since are in the list; a record written again may point to one past the covered part.
    if ((next == starts_.end() || *next >= covered_) && block < covered_ && shapeNow() != shape_) {
        make(records);
        next = std::ranges::upper_bound(starts_, block);
    }
    return next != starts_.end() ? std::optional(*next) : std::nullopt;
}

void MemoStarts::written(const std::vector<std::int64_t>& blocks, const Records& records) {
    if (generation_ != records.generation)
        return;
    records_ = records.count;
    const std::size_t before = starts_.size();
    add(blocks);
    // No one else writes now, so the file holds no other text that a record points to.
    if (starts_.size() != before)
        cover(shapeNow(), records);
}

MemoStarts::Shape MemoStarts::shapeNow() const {
    const BinaryFile file(path_, BinaryFile::Access::read);
    const FileStamp stamp = file.stamp();
    return {stamp.identity, stamp.size, fromLittleEndian(file.readUpTo(0, countWidth))};
}

/// Another process's write holds the list as it is, but for the texts of the records it added.
void MemoStarts::catchUp(const Records& records) {
    if (generation_ == records.generation)
        return;
    if (!generation_ || !stillHolds(records))
        return make(records);
    if (records.count > records_) {
        std::vector<std::int64_t> blocks;
        records.addBlocks(records_ + 1, blocks);
        add(std::move(blocks));
    }
    generation_ = records.generation;
    records_ = records.count;
}

/// The file is looked at before the records are read, so that what another process changes meanwhile lies past
/// what is covered, or changes what was looked at.
void MemoStarts::make(const Records& records) {
    const Shape shape = shapeNow();
    const std::int64_t covered = coveredBy(shape);
    std::string lastBlock = blockBefore(covered);
    std::vector<std::int64_t> blocks;
    records.addBlocks(1, blocks);
    starts_.clear();
    add(std::move(blocks));
    generation_ = records.generation;
    madeAt_ = records.generation;
    keep(shape, covered, std::move(lastBlock), records);
}

/// A few blocks, as after a write or an append, are put where they belong; many are merged in, in one pass.
void MemoStarts::add(std::vector<std::int64_t> blocks) {
    constexpr std::size_t few = 64;
    std::ranges::sort(blocks);
    if (blocks.size() <= few) {
        for (const std::int64_t block : blocks)
            if (const auto at = std::ranges::lower_bound(starts_, block); at == starts_.end() || *at != block)
                starts_.insert(at, block);
        return;
    }
    const auto middle = starts_.insert(starts_.end(), blocks.begin(), blocks.end());
    std::inplace_merge(starts_.begin(), middle, starts_.end());
    starts_.erase(std::ranges::unique(starts_).begin(), starts_.end());
}

void MemoStarts::cover(const Shape& shape, const Records& records) {
    const std::int64_t covered = coveredBy(shape);
    keep(shape, covered, blockBefore(covered), records);
}

void MemoStarts::keep(const Shape& shape, std::int64_t covered, std::string lastBlock, const Records& records) {
    shape_ = shape;
    covered_ = covered;
    lastBlock_ = std::move(lastBlock);
    records_ = records.count;
}

bool MemoStarts::isFresh(const Records& records) const {
    return madeAt_ == records.generation && generation_ == records.generation && shapeNow() == shape_;
}

bool MemoStarts::stillHolds(const Records& records) const {
    const Shape now = shapeNow();
    return now.identity == shape_.identity && now.size >= shape_.size && now.counted >= shape_.counted &&
           records.count >= records_ && blockBefore(covered_).starts_with(lastBlock_);
}

/// A writer that was killed may have left blocks past the count, and the next text may go there.
std::int64_t MemoStarts::coveredBy(const Shape& shape) {
    return std::min(blocksFor(shape.size), shape.counted);
}

/// Block 0 holds the count, which every write changes. Other programs do not fill up the last block, and may
/// later pad it.
std::string MemoStarts::blockBefore(std::int64_t block) const {
    if (block <= 1)
        return {};
    return BinaryFile(path_, BinaryFile::Access::read)
        .readUpTo((block - 1) * MemoFile::blockSize, static_cast<std::size_t>(MemoFile::blockSize));
}

}  // namespace vostrel::dbf
