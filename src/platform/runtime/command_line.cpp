/*
 * Quotes and parts arguments by mirrored rules: `quotedArgument` doubles the backslashes that
 * stand before a quote, and `takeArgument` halves them again. `splitCommandLine` drops the blanks
 * before each argument, and `takeArgument` then shortens the line by what it reads.
 */
#include "platform/runtime/command_line.hpp"

#include <algorithm>

namespace vostrel {
namespace {

constexpr std::string_view blanks = " \t";

/// Takes the leading characters that are among `these` off the text, and counts them.
std::size_t skip(std::string_view& text, std::string_view these) {
    const std::size_t count = std::min(text.find_first_not_of(these), text.size());
    text.remove_prefix(count);
    return count;
}

std::string takeArgument(std::string_view& line) {
    std::string argument;
    for (bool inQuotes = false;; line.remove_prefix(1)) {
        const std::size_t backslashes = skip(line, "\\");
        const bool atQuote = line.starts_with('"');
        // Three backslashes before a quote add one here, and the odd one left over makes the quote
        // plain below.
        argument.append(atQuote ? backslashes / 2 : backslashes, '\\');
        if (line.empty() || (!inQuotes && blanks.find(line.front()) != std::string_view::npos))
            return argument;

        if (!atQuote || backslashes % 2 == 1) {
            argument += line.front();
        } else if (inQuotes && line.starts_with("\"\"")) {
            argument += '"';
            // Of the two quotes that stand for one, this takes the first and the loop's own step
            // the second.
            line.remove_prefix(1);
        } else {
            inQuotes = !inQuotes;
        }
    }
}

}  // namespace

std::string quotedArgument(std::string_view value) {
    std::string quoted = "\"";
    std::size_t backslashes = 0;
    for (const char character : value) {
        // The backslashes before the quote are already copied once. As many again and one for the
        // quote turn a single backslash into three.
        if (character == '"')
            quoted.append(backslashes + 1, '\\');
        quoted += character;
        backslashes = character == '\\' ? backslashes + 1 : 0;
    }
    // Those at the end stand before a quote too: the closing one.
    return quoted.append(backslashes, '\\') + '"';
}

std::vector<std::string> splitCommandLine(std::string_view line) {
    std::vector<std::string> arguments;
    for (skip(line, blanks); !line.empty(); skip(line, blanks))
        arguments.push_back(takeArgument(line));
    return arguments;
}

}  // namespace vostrel
