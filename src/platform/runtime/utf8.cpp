/*
 * Decodes and encodes single characters; a caller such as isValid walks a text by removing the
 * bytes that first reports. An invalid byte is reported with length 1, so such a walk can go on
 * behind it.
 */
#include "platform/runtime/utf8.hpp"

#include <array>
#include <bit>

namespace vostrel::utf8 {
namespace {

/// The least code that needs a sequence of 2, 3 and 4 bytes.
constexpr std::array<char32_t, 3> leastCode{0x80, 0x800, 0x10000};

}  // namespace

Character first(std::string_view text) {
    constexpr Character invalid{std::nullopt, 1};
    const auto lead = static_cast<unsigned char>(text.front());
    // The leading one bits give the length of the sequence: none for ASCII, 2 to 4 for longer
    // ones. Exactly one marks a continuation byte, which cannot start a character.
    const auto bytes = static_cast<std::size_t>(std::countl_one(lead));
    if (bytes == 0)
        return {lead, 1};
    if (bytes == 1 || bytes > 4 || bytes > text.size())
        return invalid;

    char32_t code = lead & (0x7FU >> bytes);
    for (const char byte : text.substr(1, bytes - 1)) {
        if ((byte & 0xC0) != 0x80)
            return invalid;
        code = code << 6 | (static_cast<unsigned char>(byte) & 0x3FU);
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    // A code written with more bytes than it needs is refused: C0 80 decodes to 0, below the 0x80
    // that two bytes require.
    return code < leastCode[bytes - 2] || code > 0x10FFFF || surrogate ? invalid : Character{code, bytes};
}

void append(std::string& text, char32_t code) {
    unsigned trailing = 0;
    while (trailing < leastCode.size() && code >= leastCode[trailing])
        ++trailing;
    // The shift leaves the length mark in the low byte: for ł, 0x142, one trailing byte gives
    // 0xC0, and the bytes become C5 82.
    const unsigned mark = trailing == 0 ? 0 : 0xFF80U >> trailing;
    text += static_cast<char>(mark | code >> (6 * trailing));
    while (trailing-- > 0)
        text += static_cast<char>(0x80U | (code >> (6 * trailing) & 0x3FU));
}

bool isValid(std::string_view text) {
    while (!text.empty()) {
        const Character character = first(text);
        if (!character.code)
            return false;
        text.remove_prefix(character.bytes);
    }
    return true;
}

}  // namespace vostrel::utf8
