#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vostrel::utf8 {

/// What some programs write at the start of a file.
constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

struct Character {
    std::optional<char32_t> code;  ///< none for a byte that starts no valid sequence
    std::size_t bytes;
};

/// The first character of a text that is not empty.
Character first(std::string_view text);
void append(std::string& text, char32_t code);
bool isValid(std::string_view text);

}  // namespace vostrel::utf8
