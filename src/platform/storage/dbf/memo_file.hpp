#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vostrel::dbf {

/// The .dbt file beside a table: texts that start at numbered blocks.
///
/// A text is never written over. So the old one stays whole until its record points to the new one,
/// and for any workstation that has read the record before.
class MemoFile {
public:
    static constexpr std::int64_t blockSize = 512;

    /// Raises an error when the table has no such file, or a damaged one.
    explicit MemoFile(const std::string& tablePath);

    const std::string& path() const { return path_; }

    /// Makes the file without texts, unless it is there.
    static void create(const std::string& tablePath);

    /// The first block after a given one at which another text of the table starts; none when there is none.
    /// `afresh` asks the records themselves, where the first answer may rest on what they held before.
    using NextText = std::function<std::optional<std::int64_t>(std::int64_t block, bool afresh)>;

    /// The text that starts at the block. One that has lost its end and runs into the padding of a block or
    /// into the next text raises an error, as does one that the file ends in. Only a text that is longer
    /// than a block asks for the next text, and asks afresh before it is called damaged.
    std::string read(std::int64_t block, const NextText& nextText) const;

    /// False when the text would read back as damaged, for it has a zero byte where a block ends.
    static bool canHold(std::string_view text);
    /// Adds a text that has no end mark in it, and answers its block. The caller keeps other writers out.
    std::int64_t append(std::string_view text) const;

private:
    std::string path_;
};

}  // namespace vostrel::dbf
