#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/runtime/code_page.hpp"
#include "platform/runtime/fields.hpp"
#include "platform/storage/dbf/binary_file.hpp"

namespace vostrel::dbf {

/// The first byte of a record.
constexpr char liveMark = ' ';
constexpr char deletedMark = '*';
/// Follows the last record, and ends a memo.
constexpr char endMark = '\x1A';

/// The first bytes of a table's file, among them all those of the header that change.
class Preamble {
public:
    static constexpr std::size_t size = 32;

    explicit Preamble(const BinaryFile& file) : bytes_(file.read(0, size)) {}

    const std::string& bytes() const { return bytes_; }
    std::uint32_t recordCount() const;

    /// As it is after one more write, which leaves that many records. The writes are counted in
    /// bytes that the format reserves for use on a network, so no two preambles in a row are equal.
    Preamble afterWrite(int recordCount) const;

    bool operator==(const Preamble&) const = default;

private:
    std::string bytes_;
};

/// What the header says of a table for as long as it exists.
struct Header {
    Layout layout;
    const CodePage* codePage;
    std::size_t size;
    std::size_t recordSize;
    /// Equal in two headers when all of the above is.
    std::string signature;

    /// Raises an error when the file is damaged or is not dBASE III.
    static Header read(const BinaryFile& file);
    /// The `signature` of the header that a file has now.
    static std::string readSignature(const BinaryFile& file);
};

bool hasMemos(const Layout& layout);

/// The whole file of a table in CP852 without records. Raises an error for fields that the format cannot hold.
std::string emptyTable(const Layout& layout);

}  // namespace vostrel::dbf
