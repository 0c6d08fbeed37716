/*
 * Does the byte arithmetic behind texts that are counted in characters. The cutting functions
 * build on skipCharacters, which drops characters from the front. Searches run on bytes, and
 * positionAt turns their offsets into character positions afterwards. Replacing is a split
 * followed by a join, and letter case is changed code by code through cases.
 */
#include "platform/runtime/text.hpp"

#include <algorithm>

#include "platform/runtime/error.hpp"
#include "platform/runtime/utf8.hpp"

namespace vostrel {
namespace {

constexpr auto nowhere = std::string_view::npos;

std::size_t firstCharacterBytes(std::string_view text) {
    return static_cast<unsigned char>(text.front()) < 0x80 ? 1 : utf8::first(text).bytes;
}

// A count of 0 or less drops nothing and a count past the end drops everything; left, right and
// substring rely on both.
std::string_view skipCharacters(std::string_view text, int count) {
    for (; count > 0 && !text.empty(); --count)
        text.remove_prefix(firstCharacterBytes(text));
    return text;
}

// In "łz" the z is at byte offset 2, but one character precedes it, so its position is 2.
int positionAt(std::string_view text, std::size_t offset) {
    return offset == nowhere ? 0 : length(text.substr(0, offset)) + 1;
}

std::size_t missingFrom(std::string_view text, int width) {
    const int present = length(text);
    // Taking the larger of the two first keeps the difference from falling below 0 before it
    // becomes unsigned: for a length of 3, width 5 gives 2 and width 2 gives 0.
    const auto count = static_cast<std::size_t>(std::max(width, present) - present);
    checkTextLength(count);
    return count;
}

struct Letter {
    char32_t capital;
    char32_t small;
};

/// Both cases of a letter of ASCII, Latin-1 or Latin Extended-A; anything else is its own other case.
Letter cases(char32_t code) {
    const auto within = [](char32_t value, char32_t from, char32_t to) { return value >= from && value <= to; };
    // Clearing bit 0x20 gives the capital: é 0xE9 becomes É 0xC9. ÷ would become × this way, so
    // excluding × covers both, and ß and ÿ fall outside the range.
    if (const char32_t capital = code & ~0x20U;
        within(capital, U'A', U'Z') || (within(capital, U'À', U'Þ') && capital != U'×'))
        return {capital, capital + 0x20};
    // Here capitals have even codes: ą 0x105 gives Ą 0x104. The gaps between the ranges leave out
    // codes such as ı and ĸ, which have no partner beside them.
    if (within(code, U'Ā', U'į') || within(code, U'Ĳ', U'ķ') || within(code, U'Ŋ', U'ŷ'))
        return {code & ~1U, code | 1U};
    // Here capitals have odd codes: for ł 0x142, 0x141 | 1 is Ł 0x141, and 0x143 & ~1 is 0x142
    // again.
    if (within(code, U'Ĺ', U'ň') || within(code, U'Ź', U'ž'))
        return {(code - 1) | 1U, (code + 1) & ~1U};
    return {code, code};
}

std::string inCase(std::string_view text, char32_t Letter::*wanted) {
    std::string result;
    result.reserve(text.size());
    while (!text.empty()) {
        const utf8::Character character = utf8::first(text);
        if (character.code)
            utf8::append(result, cases(*character.code).*wanted);
        else
            result += text.front();
        text.remove_prefix(character.bytes);
    }
    return result;
}

}  // namespace

void checkTextLength(std::size_t wanted) {
    constexpr std::size_t longest = std::size_t{16} << 20;
    if (wanted > longest)
        throw RuntimeError("the text would be too long");
}

int length(std::string_view text) {
    int count = 0;
    for (; !text.empty(); ++count)
        text.remove_prefix(firstCharacterBytes(text));
    return count;
}

std::vector<std::string> characters(std::string_view text) {
    std::vector<std::string> each;
    for (; !text.empty(); text.remove_prefix(each.back().size()))
        each.emplace_back(text.substr(0, firstCharacterBytes(text)));
    return each;
}

std::string left(std::string_view text, int count) {
    return std::string(text.substr(0, text.size() - skipCharacters(text, count).size()));
}

std::string right(std::string_view text, int count) {
    // A count above the length makes the difference negative, which skips nothing and returns the
    // whole text.
    return std::string(skipCharacters(text, length(text) - std::max(count, 0)));
}

std::string substring(std::string_view text, int start) {
    return std::string(skipCharacters(text, std::max(start, 1) - 1));
}

std::string substring(std::string_view text, int start, int count) {
    return left(skipCharacters(text, std::max(start, 1) - 1), count);
}

int positionOf(std::string_view part, std::string_view text) {
    // An empty part would be found at offset 0 and reported as position 1.
    return part.empty() ? 0 : positionAt(text, text.find(part));
}

int lastPositionOf(std::string_view part, std::string_view text) {
    return part.empty() ? 0 : positionAt(text, text.rfind(part));
}

bool occursIn(std::string_view part, std::string_view text) {
    return !part.empty() && text.find(part) != nowhere;
}

std::string trim(std::string_view text) {
    text = withoutTrailingBlanks(text);
    // For a text of blanks only, find_first_not_of gives npos, on which substr would throw; min
    // turns it into 0, the size of what remains.
    return std::string(text.substr(std::min(text.find_first_not_of(' '), text.size())));
}

std::string trimRight(std::string_view text) {
    return std::string(withoutTrailingBlanks(text));
}

// One allocation each: a field's value read by name takes no more.
std::string padLeft(std::string_view text, int width, char filler) {
    const std::size_t missing = missingFrom(text, width);
    std::string padded;
    padded.reserve(missing + text.size());
    padded.append(missing, filler).append(text);
    return padded;
}

std::string padRight(std::string_view text, int width, char filler) {
    const std::size_t missing = missingFrom(text, width);
    std::string padded;
    padded.reserve(text.size() + missing);
    padded.append(text).append(missing, filler);
    return padded;
}

std::string upper(std::string_view text) {
    return inCase(text, &Letter::capital);
}

std::string lower(std::string_view text) {
    return inCase(text, &Letter::small);
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    // Inserted text is not searched again, and an empty from leaves the text as it is.
    return join(split(text, from), to);
}

std::string without(std::string_view text, std::string_view unwanted) {
    std::string result(text);
    std::erase_if(result, [&](char byte) { return unwanted.find(byte) != nowhere; });
    return result;
}

std::string digitsOf(std::string_view text) {
    std::string result(text);
    std::erase_if(result, [](char byte) { return !isDigit(byte); });
    return result;
}

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator would be found at 0 without end, so it is ruled out first. "a,,b" gives
    // "a", "" and "b".
    for (std::size_t at = 0; !separator.empty() && (at = text.find(separator)) != nowhere;) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string text;
    for (const std::string& piece : pieces) {
        // Compares addresses, not contents, so a later piece equal to the first still gets its
        // separator.
        if (&piece != &pieces.front())
            text += separator;
        text += piece;
    }
    return text;
}

}  // namespace vostrel
