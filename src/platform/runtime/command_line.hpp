#pragma once

#include <string>
#include <string_view>
#include <vector>

// The arguments of a program as one text, by the rules of Windows: blanks part them and double quotes group them.
// Backslashes are plain, except before a double quote: there each pair is one, and one more makes the quote plain.
namespace vostrel {

/// Between double quotes, so that it arrives as exactly one argument, unchanged.
std::string quotedArgument(std::string_view value);

std::vector<std::string> splitCommandLine(std::string_view line);

}  // namespace vostrel
