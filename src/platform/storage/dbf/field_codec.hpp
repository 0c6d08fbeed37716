#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/cursor.hpp"
#include "platform/storage/dbf/header.hpp"
#include "platform/storage/dbf/memo_file.hpp"

namespace vostrel::dbf {

/// A field as one part of a key.
struct KeyPart {
    std::size_t field;
    bool byDigits;

    auto operator<=>(const KeyPart&) const = default;
};

/// Converts between values and the bytes of one table's records.
/// Bytes that are no value of their field raise an error that names the file, the field and the record's number.
class FieldCodec {
public:
    /// The header must outlive the codec. Damage that it finds marks the `table`. `nextText` tells where
    /// the memo after a memo starts.
    FieldCodec(const Header& header, std::string path, const FileStamp::Identity& table, MemoFile::NextText nextText);

    Value read(std::string_view record, int number, std::size_t field) const;
    /// The table's memo file; the empty text when it has no memos.
    std::string memoPath() const { return memos_ ? memos_->path() : ""; }

    /// Puts the changes into the record of that number, and their memos into the memo file; the caller keeps
    /// other writers out. A value that cannot be stored raises an error before any memo is written.
    void apply(std::span<const Change> changes, std::string& record, int number) const;

    /// Adds the blocks at which the record's memos start, none for an empty or unreadable one.
    void addMemoBlocks(std::string_view record, std::vector<std::int64_t>& blocks) const;

    /// Both add a part to a key, so that equal values give equal keys, however another program has spelt them.
    void addStoredToKey(std::string_view record, int number, KeyPart part, std::string& key) const;
    /// False when no record can have the value.
    bool addValueToKey(const Value& value, KeyPart part, std::string& key) const;

private:
    std::string_view bytesOf(std::string_view record, std::size_t field) const;
    std::string memoAt(std::string_view bytes, const Field& field, int number) const;
    std::string encode(const Value& value, const Field& field) const;

    template <class T>
    T readable(std::optional<T> parsed, const Field& field, int number) const;
    [[noreturn]] void failAsDamaged(const std::string& problem) const;

    const Layout& layout_;
    const CodePage& codePage_;
    std::string path_;
    FileStamp::Identity table_;
    std::vector<std::size_t> offsets_;
    std::optional<MemoFile> memos_;
    MemoFile::NextText nextText_;
};

}  // namespace vostrel::dbf
