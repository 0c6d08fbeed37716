/*
 * Converts between the bytes of a DBF record and Values, and builds keys from either side. The
 * parse helpers return nothing for bytes that are no value of their field, and readable() turns
 * that into an error that also marks the table as damaged. Writing runs in stages: encode every
 * value, read the memos that are there, then append new memos and patch the record. Stored bytes
 * and asked-for values end in the same add helpers, so a change to how one side is keyed has to
 * hold for the other.
 */
#include "platform/storage/dbf/field_codec.hpp"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <iterator>

#include "platform/runtime/text.hpp"
#include "platform/storage/dbf/damage_marks.hpp"

namespace vostrel::dbf {
namespace {

/// Some programs fill fields with zero bytes.
constexpr bool isFiller(char byte) {
    return byte == ' ' || byte == '\0';
}

std::string_view withoutTrailingFiller(std::string_view bytes) {
    while (!bytes.empty() && isFiller(bytes.back()))
        bytes.remove_suffix(1);
    return bytes;
}

std::string_view withoutFiller(std::string_view bytes) {
    while (!bytes.empty() && isFiller(bytes.front()))
        bytes.remove_prefix(1);
    return withoutTrailingFiller(bytes);
}

/// Digits alone; a blank field is 0.
std::optional<std::uint32_t> parseUnsigned(std::string_view bytes) {
    const std::string_view digits = withoutFiller(bytes);
    std::uint32_t number = 0;
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), number);
    // from_chars stops at the first byte that is no digit, so "12 4" ends early and is refused, as
    // is a number beyond 32 bits. For a blank field its error is passed over and the initial 0 is
    // returned.
    return digits.empty() || (error == std::errc{} && end == digits.end()) ? std::optional(number) : std::nullopt;
}

/// Blanks, the point alone, or asterisks, which some programs write for a number that has no value, and some for
/// one that is too wide for its field.
bool isEmptyNumber(std::string_view digits) {
    // An empty text has no character other than an asterisk either, so a blank field, stripped
    // before the call, passes the second test.
    return digits == "." || digits.find_first_not_of('*') == std::string_view::npos;
}

std::optional<Decimal> parseNumber(std::string_view bytes, int decimals) {
    const std::string_view digits = withoutFiller(bytes);
    try {
        const auto number = isEmptyNumber(digits) ? Decimal() : Decimal::parse(digits);
        // A number spelt with other decimals than the field has is brought to them: "1.5" in a
        // field with 2 decimals is rounded to 2. A text that does not parse stays without a value.
        return number && number->decimals() != decimals ? number->rounded(decimals) : number;
    } catch (const RuntimeError&) {  // more digits than a number can have
        return std::nullopt;
    }
}

/// Eight digits of a day of the calendar; blanks, or zeros as some programs write, for the empty date.
std::optional<Date> parseDate(std::string_view bytes) {
    const std::string_view digits = withoutFiller(bytes);
    if (digits.empty() || digits == "00000000")
        return Date();
    // The length is tested first because parseUnsigned would also take seven digits.
    const auto number = digits.size() == 8 ? parseUnsigned(digits) : std::nullopt;
    if (!number)
        return std::nullopt;
    // 20240315 splits into 20240315 / 10000 = 2024, 202403 % 100 = 3 and 20240315 % 100 = 15.
    const Date date(static_cast<int>(*number / 10'000), static_cast<int>(*number / 100 % 100),
                    static_cast<int>(*number % 100));
    // Blanks and zeros have returned above, so a date that comes out empty here is unreadable, not
    // blank.
    return date.empty() ? std::nullopt : std::optional(date);
}

std::optional<bool> parseLogical(std::string_view bytes) {
    // front() needs at least one byte; isStorable() lets through only logical fields of width 1.
    const char letter = foldCase(bytes.front());
    if (letter == 'T' || letter == 'Y')
        return true;
    return letter == 'F' || letter == 'N' || letter == '?' || isFiller(letter) ? std::optional(false) : std::nullopt;
}

/// The length after each part keeps "AB", "C" apart from "A", "BC".
void addPart(std::string_view bytes, std::string& key) {
    key += bytes;
    key += toLittleEndian(bytes.size(), sizeof(std::uint32_t));
}

void addText(std::string_view bytes, KeyPart part, std::string& key) {
    if (part.byDigits)
        addPart(digitsOf(bytes), key);
    else
        addPart(withoutTrailingBlanks(bytes), key);
}

// Normalized so that equal numbers with different decimals do not become two keys.
void addNumber(const Decimal& number, std::string& key) {
    addPart(number.normalized().toString(), key);
}

void addDate(Date date, std::string& key) {
    addPart(std::to_string(date - Date()), key);
}

std::string_view logicalLetter(bool logical) {
    return logical ? "T" : "F";
}

/// So that the user can find the value that cannot be read.
std::string fieldOfRecord(const Field& field, int number) {
    return "the field " + field.name + " of the record " + std::to_string(number);
}

}  // namespace

FieldCodec::FieldCodec(const Header& header, std::string path, const FileStamp::Identity& table,
                       MemoFile::NextText nextText)
    : layout_(header.layout),
      codePage_(*header.codePage),
      path_(std::move(path)),
      table_(table),
      offsets_{sizeof liveMark},
      nextText_(std::move(nextText)) {
    // Fields of widths 10 and 5 give the offsets 1, 11 and 16: byte 0 is the record's mark, and
    // the extra last entry lets bytesOf() take every width as a difference.
    for (const Field& field : layout_)
        offsets_.push_back(offsets_.back() + static_cast<std::size_t>(field.width));
    // memoAt() and apply() use memos_ without a test, which holds because they reach it only for a
    // memo field.
    if (hasMemos(layout_))
        memos_.emplace(path_);
}

template <class T>
T FieldCodec::readable(std::optional<T> parsed, const Field& field, int number) const {
    if (!parsed)
        failAsDamaged(fieldOfRecord(field, number) + " cannot be read");
    return *parsed;
}

// The mark is set before the throw, so it stays even when a caller catches the error.
void FieldCodec::failAsDamaged(const std::string& problem) const {
    const DamageError damage(path_, problem);
    markDamaged(table_, damage);
    throw damage;
}

Value FieldCodec::read(std::string_view record, int number, std::size_t field) const {
    const Field& described = layout_[field];
    const std::string_view bytes = bytesOf(record, field);
    switch (described.type) {
        case FieldType::number: return readable(parseNumber(bytes, described.decimals), described, number);
        case FieldType::date: return readable(parseDate(bytes), described, number);
        case FieldType::logical: return readable(parseLogical(bytes), described, number);
        case FieldType::memo: return codePage_.decode(memoAt(bytes, described, number));
        case FieldType::text: break;
    }
    std::string text = codePage_.decode(bytes);
    // Zero bytes at the end become blanks without changing the length of the text: AB and two zero
    // bytes read as AB and two blanks.
    std::fill(text.begin() + std::ssize(withoutTrailingFiller(text)), text.end(), ' ');
    return text;
}

void FieldCodec::apply(std::span<const Change> changes, std::string& record, int number) const {
    // All values are encoded first, so one that cannot be stored throws while the record and the
    // memo file are still untouched.
    std::vector<std::string> encoded;
    encoded.reserve(changes.size());
    for (const Change& change : changes)
        encoded.push_back(encode(change.value, layout_[change.field]));
    // Every text that is there is read before any is written, so that a damaged one leaves the memos as they were.
    std::vector<bool> unchanged;
    for (std::size_t i = 0; i < changes.size(); ++i) {
        const Field& described = layout_[changes[i].field];
        // A memo whose text is already stored keeps its block instead of being appended again. The
        // type is tested first because only a memo's bytes are a block number.
        unchanged.push_back(described.type == FieldType::memo &&
                            encoded[i] == memoAt(bytesOf(record, changes[i].field), described, number));
    }

    for (std::size_t i = 0; i < changes.size(); ++i) {
        const std::size_t field = changes[i].field;
        const Field& described = layout_[field];
        std::string& bytes = encoded[i];
        if (unchanged[i])
            continue;
        // The text gives way to its block number, right-aligned in the field: block 57 becomes
        // eight blanks and 57. An empty memo becomes all blanks and takes no block.
        if (described.type == FieldType::memo)
            bytes = padLeft(
                bytes.empty() ? "" : std::to_string(markingDamage(table_, [&] { return memos_->append(bytes); })),
                described.width);
        // Replacing as many bytes as are put in keeps the record's length, and with it the offsets
        // of the other fields.
        record.replace(offsets_[field], bytes.size(), bytes);
    }
}

void FieldCodec::addMemoBlocks(std::string_view record, std::vector<std::int64_t>& blocks) const {
    for (std::size_t field = 0; field < layout_.size(); ++field)
        if (layout_[field].type == FieldType::memo)
            if (const auto block = parseUnsigned(bytesOf(record, field)); block && *block != 0)
                blocks.push_back(*block);
}

void FieldCodec::addStoredToKey(std::string_view record, int number, KeyPart part, std::string& key) const {
    const Field& field = layout_[part.field];
    const std::string_view bytes = bytesOf(record, part.field);
    switch (field.type) {
        // Zero bytes have to go here, since addText() takes off blanks only. The key is built from
        // the file's own bytes, undecoded, which is why addValueToKey() encodes its text.
        case FieldType::text: return addText(withoutTrailingFiller(bytes), part, key);
        case FieldType::memo: return addText(memoAt(bytes, field, number), part, key);
        case FieldType::number: return addNumber(readable(parseNumber(bytes, field.decimals), field, number), key);
        case FieldType::date: return addDate(readable(parseDate(bytes), field, number), key);
        case FieldType::logical: return addPart(logicalLetter(readable(parseLogical(bytes), field, number)), key);
    }
}

bool FieldCodec::addValueToKey(const Value& value, KeyPart part, std::string& key) const {
    const Field& field = layout_[part.field];
    // Nil is looked up as the field's blank value, so it finds the records where the field is
    // blank.
    if (value.isNil())
        return addValueToKey(field.blank(), part, key);
    switch (field.type) {
        case FieldType::number: addNumber(value.number(), key); return true;
        case FieldType::date: addDate(value.date(), key); return true;
        case FieldType::logical: addPart(logicalLetter(value.logical()), key); return true;
        case FieldType::text:
        case FieldType::memo: break;
    }
    // A text that the code page cannot encode is in no record: the result is false and nothing is
    // added for this part. Where only digits count, the text is used unencoded and this cannot
    // fail.
    const auto bytes = part.byDigits ? value.text() : codePage_.encode(withoutTrailingBlanks(value.text()));
    if (bytes)
        addText(*bytes, part, key);
    return bytes.has_value();
}

// The view points into the record and is good only while the record lives and is not changed.
std::string_view FieldCodec::bytesOf(std::string_view record, std::size_t field) const {
    return record.substr(offsets_[field], offsets_[field + 1] - offsets_[field]);
}

/// A damaged text names the table too, for it is the table that has to be mended.
std::string FieldCodec::memoAt(std::string_view bytes, const Field& field, int number) const {
    // A blank field parses as 0, so it and a stored 0 both give the empty text without a read of
    // the memo file.
    const std::uint32_t block = readable(parseUnsigned(bytes), field, number);
    try {
        return block == 0 ? "" : memos_->read(block, nextText_);
    } catch (const DamageError& damage) {
        failAsDamaged(fieldOfRecord(field, number) + " has a damaged text in " + memos_->path() + ": " +
                      damage.problem());
    }
}

/// The bytes of a field, as wide as it is; of a memo, its text.
std::string FieldCodec::encode(const Value& value, const Field& field) const {
    const Value kept = field.fitted(value);
    switch (field.type) {
        case FieldType::number: return padLeft(kept.number().toString(), field.width);
        case FieldType::date: return kept.date().toDigits();
        case FieldType::logical: return std::string(logicalLetter(kept.logical()));
        case FieldType::text:
        case FieldType::memo: break;
    }
    auto bytes = codePage_.encode(kept.text());
    // A memo is read up to its first end mark, so one inside the text would cut it short. A text
    // field has a fixed width and may hold that byte.
    if (!bytes || (field.type == FieldType::memo && bytes->find(endMark) != std::string::npos))
        throw RuntimeError(path_ + ": the text for the field " + field.name +
                           " has a character that the file cannot hold");
    // Were it stored, it would read back as a text that has lost its end.
    if (field.type == FieldType::memo && !MemoFile::canHold(*bytes))
        throw RuntimeError(path_ + ": the text for the field " + field.name +
                           " has a zero byte where a block of the memo file ends");
    // Blanks fill a text up to its field's width. A memo keeps its own length, as append() pads it
    // to whole blocks.
    if (field.type == FieldType::text)
        bytes->resize(static_cast<std::size_t>(field.width), ' ');
    return *std::move(bytes);
}

}  // namespace vostrel::dbf
