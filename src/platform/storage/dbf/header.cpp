/*
 * Translates between a table's Layout and the header bytes of a DBF file. Numbers are read and
 * written through Slots, which fix their place and width. For reading, readSignature() checks the
 * kind of file and blanks out what changes with each write, and Header::read() decodes the fields,
 * code page and record size from the result. emptyTable() goes the other way, and isStorable()
 * judges the fields in both directions, so both have to agree with it.
 */
#include "platform/storage/dbf/header.hpp"

#include <algorithm>
#include <array>
#include <numeric>

#include "platform/runtime/clock.hpp"

namespace vostrel::dbf {
namespace {

using namespace std::string_view_literals;

/// Where a number stands in the preamble or in a field's descriptor.
struct Slot {
    std::size_t offset;
    std::size_t width;

    std::uint32_t get(std::string_view bytes) const { return fromLittleEndian(bytes.substr(offset, width)); }
    // Overwrites bytes in place, so the buffer must already reach to the end of the slot.
    void put(std::string& bytes, std::integral auto number) const {
        bytes.replace(offset, width, toLittleEndian(static_cast<std::size_t>(number), width));
    }
};

constexpr Slot versionSlot{0, 1};
constexpr Slot yearSlot{1, 1};
constexpr Slot monthSlot{2, 1};
constexpr Slot daySlot{3, 1};
constexpr Slot recordCountSlot{4, 4};
constexpr Slot headerSizeSlot{8, 2};
constexpr Slot recordSizeSlot{10, 2};
constexpr Slot encryptedSlot{15, 1};
constexpr Slot writeCountSlot{20, 4};
constexpr Slot codePageSlot{29, 1};

constexpr std::size_t descriptorSize = 32;
// The name has the 11 bytes before the type, so 10 characters leave room for a zero byte at the
// end.
constexpr std::size_t longestName = 10;
// From here on offsets count from the start of a field's descriptor, not of the file.
constexpr Slot typeSlot{11, 1};
constexpr Slot widthSlot{16, 1};
constexpr Slot decimalsSlot{17, 1};
/// A text has no decimals, and uses their byte to be wider than 255.
constexpr Slot textWidthSlot{16, 2};
constexpr char descriptorsEnd = '\r';

constexpr std::uint32_t plainVersion = 0x03;
constexpr std::uint32_t memoVersion = 0x83;
constexpr int firstYear = 1900;
// The sizes of the header and of a record each have a slot of two bytes.
constexpr std::size_t largestSize = 0xFFFF;
// A number's width has one byte, as the next one holds its decimals.
constexpr int widestNumber = 0xFF;
constexpr int dateWidth = 8;
constexpr int memoWidth = 10;

struct CodePageMarks {
    std::string_view name;
    // Each byte is a mark of its own. A list with a zero byte needs the sv suffix, because a plain
    // literal would end there.
    std::string_view marks;
};

// Also listed in the CP852 row below, so that a table made here is read back in that code page.
constexpr std::uint32_t cp852Mark = 0x64;
// A file without a mark comes from a Polish DOS program.
constexpr std::array<CodePageMarks, 7> codePages{{
    {"CP852", "\x00\x1F\x22\x23\x40\x64\x87"sv},
    {"CP1250", "\xC8"},
    {"CP437", "\x01\x09\x0B\x0D\x0F\x11\x15\x18\x19\x1B"},
    {"CP850", "\x02\x0A\x0E\x10\x12\x14\x16\x1A\x1D\x25\x37"},
    {"CP1252", "\x03\x57\x58\x59"},
    {"CP866", "\x26\x65"},
    {"CP1251", "\xC9"},
}};

const CodePage& markedCodePage(std::uint32_t mark, const std::string& path) {
    for (const auto& [name, marks] : codePages)
        if (marks.find(static_cast<char>(mark)) != std::string_view::npos)
            return CodePage::named(name);
    throw RuntimeError(path + ": has the unknown code page mark " + std::to_string(mark));
}

bool isStorable(const Field& field) {
    if (!isIdentifier(field.name) || field.name.size() > longestName)
        return false;
    switch (field.type) {
        case FieldType::text: return field.width > 0;
        case FieldType::number:
            // The decimals must be fewer than the width: a number of width 5 has at most 4. This
            // also refuses a width of 0, since not even 0 decimals are fewer.
            return field.decimals < std::min(field.width, Decimal::maxDigits) && field.width <= widestNumber;
        case FieldType::date: return field.width == dateWidth;
        case FieldType::logical: return field.width == 1;
        case FieldType::memo: return field.width == memoWidth;
    }
    // Reached for a type byte that is none of the above, as describedField() casts whatever byte
    // it finds.
    return false;
}

// Starts from the byte of the record's mark: fields of widths 10 and 5 make a record of 16 bytes.
std::size_t recordSizeOf(const Layout& layout) {
    return std::accumulate(layout.begin(), layout.end(), sizeof liveMark, [](std::size_t sum, const Field& field) {
        return sum + static_cast<std::size_t>(field.width);
    });
}

Field describedField(std::string_view descriptor) {
    const std::string_view name = descriptor.substr(0, typeSlot.offset);
    const auto type = static_cast<FieldType>(typeSlot.get(descriptor));
    // The name ends at the first zero byte or blank; with neither it comes out 11 long, and
    // isStorable() refuses it. A text's width takes two bytes, low one first: 44 and 1 give 44 +
    // 256 = 300.
    return {std::string(name.substr(0, name.find_first_of("\0 "sv))), type,
            static_cast<int>((type == FieldType::text ? textWidthSlot : widthSlot).get(descriptor)),
            type == FieldType::number ? static_cast<int>(decimalsSlot.get(descriptor)) : 0};
}

std::string descriptorOf(const Field& field) {
    if (!isStorable(field))
        throw RuntimeError("a DBF file cannot hold the field " + field.name);
    std::string descriptor(descriptorSize, '\0');
    std::ranges::transform(field.name, descriptor.begin(), foldCase);
    typeSlot.put(descriptor, static_cast<char>(field.type));
    // Written as two bytes for every type. Except for a text, isStorable() has kept the width
    // within one byte, so the second is 0 here; a number's decimals go there and must therefore be
    // put after the width.
    textWidthSlot.put(descriptor, field.width);
    if (field.type == FieldType::number)
        decimalsSlot.put(descriptor, field.decimals);
    return descriptor;
}

Layout describedLayout(std::string_view descriptors, const std::string& path) {
    std::vector<Field> fields;
    // The end byte is looked for only where a descriptor would begin. Running out of bytes first,
    // even with none at all, counts as damage.
    for (; !descriptors.starts_with(descriptorsEnd); descriptors.remove_prefix(descriptorSize)) {
        if (descriptors.size() < descriptorSize)
            failAsDamaged(path, "its list of fields has no end");
        fields.push_back(describedField(descriptors));
        if (!isStorable(fields.back()))
            failAsDamaged(path, "field " + std::to_string(fields.size()) + " is not a dBASE III field");
    }
    return Layout(std::move(fields));
}

void putToday(std::string& preamble) {
    const Date now = today();
    // The year is stored as its distance from 1900, so 2024 becomes 124.
    yearSlot.put(preamble, now.year() - firstYear);
    monthSlot.put(preamble, now.month());
    daySlot.put(preamble, now.day());
}

}  // namespace

std::uint32_t Preamble::recordCount() const {
    return recordCountSlot.get(bytes_);
}

Preamble Preamble::afterWrite(int recordCount) const {
    Preamble next = *this;
    putToday(next.bytes_);
    recordCountSlot.put(next.bytes_, recordCount);
    // Raised even when the date and the record count stay as they were. At the largest value it
    // wraps to 0, which still differs.
    writeCountSlot.put(next.bytes_, writeCountSlot.get(bytes_) + 1);
    return next;
}

std::string Header::readSignature(const BinaryFile& file) {
    const std::string preamble = file.read(0, Preamble::size);
    const std::uint32_t version = versionSlot.get(preamble);
    if ((version != plainVersion && version != memoVersion) || encryptedSlot.get(preamble) != 0)
        throw RuntimeError(file.path() + ": is not a dBASE III table");
    // At least the preamble is read, so that the slots below exist even when the stored header
    // size is too small; describedLayout() then finds no fields and reports the damage.
    std::string bytes = file.read(0, std::max<std::size_t>(headerSizeSlot.get(preamble), Preamble::size));
    // With these set to 0, the bytes are the same before and after a write, and a difference shows
    // that the table itself has another header.
    for (const Slot changing : {yearSlot, monthSlot, daySlot, recordCountSlot, writeCountSlot})
        changing.put(bytes, 0);
    return bytes;
}

Header Header::read(const BinaryFile& file) {
    const std::string bytes = readSignature(file);
    // The initializers run in this order, so a broken list of fields is reported before an unknown
    // code page.
    Header header{describedLayout(std::string_view(bytes).substr(Preamble::size), file.path()),
                  &markedCodePage(codePageSlot.get(bytes), file.path()), bytes.size(), recordSizeSlot.get(bytes),
                  bytes};
    // Records are cut up by the widths of the fields, so a stored record size that differs from
    // their sum would put every offset in doubt.
    if (header.layout.size() == 0 || header.recordSize != recordSizeOf(header.layout))
        failAsDamaged(file.path(), "its fields do not add up to a record");
    return header;
}

bool hasMemos(const Layout& layout) {
    return std::ranges::find(layout, FieldType::memo, &Field::type) != layout.end();
}

std::string emptyTable(const Layout& layout) {
    std::string bytes(Preamble::size, '\0');
    for (const Field& field : layout)
        bytes += descriptorOf(field);
    bytes += descriptorsEnd;
    // Checked before the sizes are put, as a larger one would not fit its two bytes.
    if (layout.size() == 0 || std::max(bytes.size(), recordSizeOf(layout)) > largestSize)
        throw RuntimeError("a DBF file cannot hold a record of these fields");

    versionSlot.put(bytes, hasMemos(layout) ? memoVersion : plainVersion);
    putToday(bytes);
    headerSizeSlot.put(bytes, bytes.size());
    recordSizeSlot.put(bytes, recordSizeOf(layout));
    codePageSlot.put(bytes, cp852Mark);
    // The end mark is added after the header size is put, because it is not part of the header:
    // two fields make a header of 32 + 64 + 1 = 97 bytes and a file of 98. The record count is
    // still 0 from the initial fill.
    return bytes + endMark;
}

}  // namespace vostrel::dbf
