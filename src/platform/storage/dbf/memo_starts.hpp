#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/storage/dbf/binary_file.hpp"

namespace vostrel::dbf {

/// Where the texts of a table's records start, ascending, so that a text that has lost its end is found where it
/// runs into the next one. The memo file has no mark where a text starts: the records tell, deleted ones too.
///
/// Made from every record when first asked, and kept in step with this process's writes. After another process's
/// write it still holds as long as the memo file has only grown: texts are added at its end and never moved, so
/// what another process wrote starts past the part that the list covers. The records added since are read for
/// their starts, wherever these lie; only a text whose next start may lie past the covered part, or one that the
/// list does not know, has all the records read again. A memo file that is another file, shrank, counts fewer
/// blocks or has another last covered block, or a table that lost records, was packed or replaced, and the list is
/// made anew. So it is before it names a text that runs into the next one: a writer that reuses blocks may have
/// put a longer text where others started.
class MemoStarts {
public:
    explicit MemoStarts(std::string memoPath) : path_(std::move(memoPath)) {}

    /// The records as the table knows them: their generation, their count, and a visit of those from a number on
    /// that adds the blocks of their texts.
    struct Records {
        std::uint64_t generation;
        int count;
        std::function<void(int first, std::vector<std::int64_t>& blocks)> addBlocks;
    };

    /// The first start after the block at which a record's text starts; none when there is none. `afresh` makes
    /// the list from every record first, unless it was made so since the last write by anyone else.
    std::optional<std::int64_t> after(std::int64_t block, const Records& records, bool afresh = false);
    /// After this process has written a record with texts at these blocks, while it keeps other writers out.
    void written(const std::vector<std::int64_t>& blocks, const Records& records);

private:
    /// What the memo file tells of itself.
    struct Shape {
        FileStamp::Identity identity;
        std::int64_t size = 0;
        std::int64_t counted = 0;  ///< the blocks in use, by the count in its first block

        bool operator==(const Shape&) const = default;
    };

    Shape shapeNow() const;
    void catchUp(const Records& records);
    void make(const Records& records);
    void add(std::vector<std::int64_t> blocks);
    void cover(const Shape& shape, const Records& records);
    void keep(const Shape& shape, std::int64_t covered, std::string lastBlock, const Records& records);
    bool stillHolds(const Records& records) const;
    bool isFresh(const Records& records) const;
    static std::int64_t coveredBy(const Shape& shape);
    std::string blockBefore(std::int64_t block) const;

    std::string path_;
    std::vector<std::int64_t> starts_;
    /// That of the records when the list was made or last found to hold.
    std::optional<std::uint64_t> generation_;
    /// That of the records when the list was last made from all of them.
    std::optional<std::uint64_t> madeAt_;
    Shape shape_;
    /// Every text that starts before this block, and that a record pointed to, is in the list.
    std::int64_t covered_ = 0;
    std::string lastBlock_;  ///< the bytes of the last block covered
    int records_ = 0;        ///< whose texts are in the list; only a pack makes them fewer
};

}  // namespace vostrel::dbf
