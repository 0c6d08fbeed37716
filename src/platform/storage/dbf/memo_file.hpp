#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vostrel::dbf {

/// The .dbt file beside a table: texts that start at numbered blocks.
///
/// A text is never written over. So the old one stays whole until its record points to the new one,
/// and for any workstation that has read the record before.
class MemoFile {
public:
    /// Raises an error when the table has no such file, or a damaged one.
    explicit MemoFile(const std::string& tablePath);

    /// Makes the file without texts, unless it is there.
    static void create(const std::string& tablePath);

    std::string read(std::int64_t block) const;
    /// Adds a text that has no end mark in it, and answers its block. The caller keeps other writers out.
    std::int64_t append(std::string_view text) const;

private:
    std::string path_;
};

}  // namespace vostrel::dbf
