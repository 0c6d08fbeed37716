#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Texts are UTF-8. Widths and positions count characters, positions from 1; a byte that belongs to
// no valid sequence counts as one character and is passed on unchanged.
namespace vostrel {

/// Raises an error for a length that only a mistake asks for, before it is allocated.
void checkTextLength(std::size_t wanted);

int length(std::string_view text);
/// Each character on its own.
std::vector<std::string> characters(std::string_view text);

/// The first or last `count` characters, or as many as there are.
std::string left(std::string_view text, int count);
std::string right(std::string_view text, int count);
/// The characters from position `start` on, at most `count` of them.
std::string substring(std::string_view text, int start);
std::string substring(std::string_view text, int start, int count);
/// Where `part` first or last occurs; 0 when it does not, or is empty.
int positionOf(std::string_view part, std::string_view text);
int lastPositionOf(std::string_view part, std::string_view text);
/// The empty text occurs nowhere.
bool occursIn(std::string_view part, std::string_view text);

/// Without blanks at both ends, or at the end only.
std::string trim(std::string_view text);
std::string trimRight(std::string_view text);
/// `trimRight` without a copy.
constexpr std::string_view withoutTrailingBlanks(std::string_view text) {
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

/// Filled up to `width`; a longer text is kept whole.
std::string padLeft(std::string_view text, int width, char filler = ' ');
std::string padRight(std::string_view text, int width, char filler = ' ');

/// Letter case of the Latin alphabets, Polish included.
std::string upper(std::string_view text);
std::string lower(std::string_view text);

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);
/// Without any of the ASCII characters in `unwanted`.
std::string without(std::string_view text, std::string_view unwanted);
/// The ASCII digits of a text, in their order.
std::string digitsOf(std::string_view text);

/// The pieces between separators, empty ones too; a text without the separator is its one piece.
std::vector<std::string> split(std::string_view text, std::string_view separator);
std::string join(const std::vector<std::string>& pieces, std::string_view separator);

/// Nothing but blanks, tabs and line ends.
constexpr bool isBlank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}
constexpr bool isDigit(char character) {
    return character >= '0' && character <= '9';
}
/// One digit or more, and nothing else.
constexpr bool isDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}
constexpr bool startsWithDigit(std::string_view text) {
    return !text.empty() && isDigit(text.front());
}

/// Ordinary text equality, which ignores trailing blanks. Exact equality is `==`.
constexpr bool sameText(std::string_view a, std::string_view b) {
    return withoutTrailingBlanks(a) == withoutTrailingBlanks(b);
}

}  // namespace vostrel
