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
/// what another process wrote starts past the part that the list covers, and only a text whose next start may
/// lie there has the records read again. A memo file that is another file, shrank, counts fewer blocks or has
/// another last covered block, or a table that lost records, was packed or replaced, and the list is made anew.
class MemoStarts {
public:
    explicit MemoStarts(std::string memoPath) : path_(std::move(memoPath)) {}

    /// The records as the table knows them: their generation, their count, and a visit of all of them that adds
    /// the blocks of their texts.
    struct Records {
        std::uint64_t generation;
        int count;
        std::function<void(std::vector<std::int64_t>& blocks)> addBlocks;
    };

    /// The first start after the block; none when there is none.
    std::optional<std::int64_t> after(std::int64_t block, const Records& records);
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
    void make(const Records& records);
    void cover(const Shape& shape, const Records& records);
    void keep(const Shape& shape, std::int64_t covered, std::string lastBlock, const Records& records);
    bool stillHolds(const Records& records) const;
    static std::int64_t coveredBy(const Shape& shape);
    std::string blockBefore(std::int64_t block) const;

    std::string path_;
    std::vector<std::int64_t> starts_;
    /// That of the records when the list was made or last found to hold.
    std::optional<std::uint64_t> generation_;
    Shape shape_;
    /// Every text that starts before this block, and that a record pointed to, is in the list.
    std::int64_t covered_ = 0;
    std::string lastBlock_;  ///< the bytes of the last block covered
    int records_ = 0;        ///< then; only a pack makes them fewer
};

}  // namespace vostrel::dbf
