/*
 * Splits the content into lines that keep their raw bytes beside the parsed section, key and
 * value. Lookups use the parsed parts, while bytes() joins the raw ones, so whatever remove leaves
 * comes back unchanged, comments and line ends included.
 */
#include "platform/runtime/ini_text.hpp"

#include <algorithm>

#include "platform/runtime/code_page.hpp"
#include "platform/runtime/text.hpp"
#include "platform/runtime/utf8.hpp"

namespace vostrel {
namespace {

std::string stripped(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    // For a text of blanks alone the search gives npos, which min cuts to the size; npos + 1 below
    // is then 0, and the result is empty.
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    return std::string(text.substr(0, text.find_last_not_of(blanks) + 1));
}

std::string nameOf(std::string_view text) {
    return upper(stripped(text));
}

/// Takes the first line, with its line end, off the text.
std::string_view takeLine(std::string_view& text) {
    // A last line without "\n" is taken whole: for "ab" the min gives 1, and adding 1 takes both
    // characters.
    const std::string_view line = text.substr(0, std::min(text.find('\n'), text.size() - 1) + 1);
    text.remove_prefix(line.size());
    return line;
}

}  // namespace

IniText::IniText(std::string_view bytes) {
    if (bytes.starts_with(utf8::byteOrderMark)) {
        // The mark becomes a line without a key, so it is written back but kept out of the first
        // section or key name.
        lines_.push_back({std::string(utf8::byteOrderMark)});
        bytes.remove_prefix(utf8::byteOrderMark.size());
    }
    // Judged on the whole content: one invalid sequence makes every line be read as CP1250.
    const bool isUtf8 = utf8::isValid(bytes);
    std::string section;
    while (!bytes.empty()) {
        Line& line = lines_.emplace_back(Line{std::string(takeLine(bytes)), section});
        const std::string text = stripped(isUtf8 ? line.bytes : CodePage::named("CP1250").decode(line.bytes));
        const std::size_t equals = text.find('=');
        if (text.starts_with('[')) {
            // "[Main]" has its "]" at 5, so 4 characters are taken from 1. Without a "]" the rest
            // of the line is the name.
            section = nameOf(text.substr(1, text.find(']') - 1));
        } else if (equals != std::string::npos && !text.starts_with(';') && !text.starts_with('#')) {
            line.key = nameOf(text.substr(0, equals));
            line.value = stripped(text.substr(equals + 1));
        }
    }
}

auto IniText::linesOf(std::string_view section, std::string_view key) {
    return [section = nameOf(section), key = nameOf(key)](const Line& line) {
        // Headers, comments and blank lines have an empty key, so an empty request must match
        // nothing, or remove would drop them.
        return !key.empty() && line.key == key && line.section == section;
    };
}

std::string IniText::get(std::string_view section, std::string_view key) const {
    const auto found = std::ranges::find_if(lines_, linesOf(section, key));
    return found != lines_.end() ? found->value : "";
}

void IniText::remove(std::string_view section, std::string_view key) {
    std::erase_if(lines_, linesOf(section, key));
}

std::string IniText::bytes() const {
    std::string all;
    for (const Line& line : lines_)
        all += line.bytes;
    return all;
}

}  // namespace vostrel
