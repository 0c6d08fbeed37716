/*
 * Converts between the program's values and SQLite's cells. `encode` picks the storage kind and
 * `sqlLiteral` writes that same cell as SQL text, so a bound value and a literal agree. `decode`
 * goes by the field's type and takes other kinds of cell than `encode` makes, through `textOf` and
 * `numberOf`. A cell only views its bytes, so the value or string behind it has to outlive it.
 */
#include "platform/storage/sql/cell.hpp"

#include <array>
#include <charconv>
#include <limits>

#include "platform/runtime/text.hpp"

namespace vostrel::sql {
namespace {

using Kind = Cell::Kind;

// Marks a field from `undefinedField`: `decode` tests for this width before it looks at the type,
// and then neither pads nor rounds.
constexpr int anyWidth = std::numeric_limits<int>::max();
constexpr int undefinedDecimals = 8;
constexpr std::size_t isoDateLength = 10;

/// The fewest digits that stand for this REAL and no other.
std::string shortestText(double real) {
    // The shortest form of a double has at most 24 characters, as in -2.2250738585072014e-308, so
    // the buffer cannot run out.
    std::array<char, 32> text{};
    return {text.data(), std::to_chars(text.begin(), text.end(), real, std::chars_format::general).ptr};
}

Cell encodeNumber(const Decimal& given, std::string& bytes) {
    // A cell holds the digits shown, whichever side of them a rounded number's exact value lies.
    const Decimal number = given.asWritten();
    // The lowest 64-bit integer fails this test, as its absolute value is one above the maximum,
    // and goes on as digits.
    if (number.isWhole() && abs(number) <= std::numeric_limits<std::int64_t>::max())
        return {.kind = Kind::integer, .integer = number.toInt64()};
    bytes = number.normalized().toString();
    double real = 0;
    std::from_chars(bytes.data(), bytes.data() + bytes.size(), real);
    // The REAL is taken only if its shortest text parses back to the same number. 0.1 does;
    // 0.12345678901234567891 comes back with fewer digits and becomes a BLOB.
    if (bytes.size() < Decimal::maxDigits && Decimal::parse(shortestText(real)) == number)
        return {.kind = Kind::real, .real = real};
    return {.kind = Kind::blob, .bytes = bytes};
}

std::string textOf(const Cell& cell) {
    if (cell.kind == Kind::integer)
        return std::to_string(cell.integer);
    return cell.kind == Kind::real ? shortestText(cell.real) : std::string(cell.bytes);
}

/// None also for a number too large for a decimal, as another program may store in a REAL.
std::optional<Decimal> numberOf(const Cell& cell) {
    if (cell.kind == Kind::integer)
        return cell.integer;
    const std::string text = trim(textOf(cell));
    try {
        // A blank text counts as a default Decimal, not as a failure.
        return text.empty() ? Decimal() : Decimal::parse(text);
    } catch (const RuntimeError&) {
        return std::nullopt;
    }
}

/// Some programs put a time after the day. A text of blanks, or of zeros as some programs write, is the empty date.
std::optional<Date> dateOf(const Cell& cell) {
    if (cell.kind != Kind::text && cell.kind != Kind::blob)
        return std::nullopt;
    const std::string text = trim(cell.bytes);
    if (text.empty() || text == "0000-00-00")
        return Date();
    // "2024-05-17 08:30" is cut to its first 10 characters. An empty Date from `fromIso` means no
    // valid day and gives none, unlike the blank text above.
    const Date date = Date::fromIso(text.substr(0, isoDateLength));
    return date.empty() ? std::nullopt : std::optional(date);
}

bool logicalOf(const Cell& cell) {
    // Numbers go first: a text "0" is false and "-1" true. What does not parse, such as "yes", is
    // judged by its first letter.
    if (const auto number = numberOf(cell))
        return !number->isZero();
    return occursIn(left(trim(cell.bytes), 1), "TtYy");
}

std::optional<Value> decodeUndefined(const Cell& cell, FieldType type) {
    // In a number column a text is tried as a number, so "12.50" becomes one and "abc" stays text.
    // In a column of another type "12.50" stays text.
    const bool isNumber = cell.kind == Kind::integer || cell.kind == Kind::real || type == FieldType::number;
    if (const auto number = isNumber ? numberOf(cell) : std::nullopt)
        return *number;
    return textOf(cell);
}

std::string blobLiteral(std::string_view bytes) {
    constexpr std::string_view hexDigits = "0123456789ABCDEF";
    std::string hex;
    for (const char byte : bytes) {
        // The byte 0x4A is 74: 74 / 16 gives 4 and 74 % 16 gives 10, so "4A". Without the cast, a
        // negative char would index far outside the digits.
        hex += hexDigits[static_cast<unsigned char>(byte) / hexDigits.size()];
        hex += hexDigits[static_cast<unsigned char>(byte) % hexDigits.size()];
    }
    return "X'" + hex + "'";
}

std::string textLiteral(std::string_view text) {
    // A zero byte would end the statement.
    if (text.find('\0') != std::string_view::npos)
        return "CAST(" + blobLiteral(text) + " AS TEXT)";
    return "'" + replaceAll(text, "'", "''") + "'";
}

}  // namespace

Cell encode(const Value& value, std::string& bytes) {
    switch (value.type()) {
        case Value::Type::nil: return {};
        case Value::Type::logical: return {.kind = Kind::integer, .integer = value.logical() ? 1 : 0};
        case Value::Type::number: return encodeNumber(value.number(), bytes);
        case Value::Type::text: return {.kind = Kind::text, .bytes = value.text()};
        case Value::Type::date: bytes = value.date().toIso(); return {.kind = Kind::text, .bytes = bytes};
        default: throw RuntimeError(describe(value.type()) + " cannot be a value in SQL");
    }
}

std::optional<Value> decode(const Cell& cell, const Field& field) {
    if (cell.kind == Kind::null)
        return Value();
    if (field.width == anyWidth)
        return decodeUndefined(cell, field.type);
    switch (field.type) {
        case FieldType::text: {
            // Another program may have written a number there.
            const std::string number = cell.kind == Kind::integer || cell.kind == Kind::real ? textOf(cell) : "";
            const std::string_view text = number.empty() ? cell.bytes : number;
            return padRight(withoutTrailingBlanks(text), field.width);
        }
        case FieldType::memo: return textOf(cell);
        case FieldType::date: {
            if (const auto date = dateOf(cell))
                return *date;
            return std::nullopt;
        }
        case FieldType::logical: return logicalOf(cell);
        case FieldType::number: break;
    }
    // Number fields arrive here: 12.3456 with 2 decimals is read as 12.35.
    if (const auto number = numberOf(cell))
        return number->rounded(field.decimals);
    return std::nullopt;
}

std::string shown(const Cell& cell) {
    const bool isNumber = cell.kind == Kind::integer || cell.kind == Kind::real;
    return isNumber ? textOf(cell) : "'" + std::string(cell.bytes) + "'";
}

Field undefinedField(std::string name, bool holdsText) {
    return {std::move(name), holdsText ? FieldType::memo : FieldType::number, anyWidth, undefinedDecimals};
}

std::string sqlLiteral(const Value& value) {
    // Has to live as long as `cell`, which may view it.
    std::string bytes;
    const Cell cell = encode(value, bytes);
    switch (cell.kind) {
        case Kind::null: return "NULL";
        case Kind::text: return textLiteral(cell.bytes);
        case Kind::blob: return blobLiteral(cell.bytes);
        default: break;
    }
    // After a minus sign, a second one would start a comment.
    const std::string digits = textOf(cell);
    return digits.starts_with('-') ? '(' + digits + ')' : digits;
}

}  // namespace vostrel::sql
