/*
 * Reads and writes dates as text in three formats. The readers check the shape, cut out the pieces
 * and leave it to the Date constructor to refuse a day that does not exist, so 31-02-2024 becomes
 * the empty date.
 */
#include "platform/runtime/date.hpp"

#include "platform/runtime/number_text.hpp"
#include "platform/runtime/text.hpp"

namespace vostrel {
namespace {

/// 0, which is no day, month or year, unless the text is one to four digits.
int datePiece(std::string_view text) {
    return text.size() <= 4 && isDigits(text) ? leadingNumber(text).toInt() : 0;
}

}  // namespace

Date Date::parse(std::string_view text) {
    // With every separator made a dash, mixed ones are read too: 31/1.2024 gives 31, 1 and 2024.
    const auto pieces = split(replaceAll(replaceAll(trim(text), "/", "-"), ".", "-"), "-");
    if (pieces.size() != 3 || pieces[2].size() != 4)
        return {};
    return {datePiece(pieces[2]), datePiece(pieces[1]), datePiece(pieces[0])};
}

Date Date::fromDigits(std::string_view text) {
    if (text.size() != 8)
        return {};
    return {datePiece(text.substr(0, 4)), datePiece(text.substr(4, 2)), datePiece(text.substr(6))};
}

Date Date::fromIso(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return {};
    return {datePiece(text.substr(0, 4)), datePiece(text.substr(5, 2)), datePiece(text.substr(8))};
}

std::string Date::toString() const {
    return empty() ? "  -  -    " : zeroPadded(day(), 2) + '-' + zeroPadded(month(), 2) + '-' + zeroPadded(year(), 4);
}

std::string Date::toDigits() const {
    // 31 January 2024 is 20240000 + 100 + 31 = 20240131. The padding matters for years before
    // 1000.
    return empty() ? "        " : zeroPadded(year() * 10'000 + month() * 100 + day(), 8);
}

std::string Date::toIso() const {
    // The later dash goes in first, giving 202401-31 and then 2024-01-31; the other order would
    // shift the place of the second.
    return empty() ? "" : toDigits().insert(6, "-").insert(4, "-");
}

}  // namespace vostrel
