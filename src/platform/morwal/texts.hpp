#pragma once

#include <string>
#include <string_view>

namespace vostrel {

/// The text made `width` characters wide with blanks on the right. Only blanks are ever cut.
std::string FILL(std::string_view text, int width);

/// The text with plain letters in place of Polish ones.
std::string BEZPOLSKICHZNAKOW(std::string_view text);

/// How many times `part` occurs in the text.
int COUNTIN(std::string_view part, std::string_view text);

}  // namespace vostrel
