#pragma once

#include <string>
#include <string_view>

namespace vostrel {

/// Quirbo's translation of a text into the language of the printout. It goes by name, so that a host can
/// publish a translator of its own; this stand-in prints in Polish, and answers the text as it is.
std::string TXTTRANSLATE(std::string_view text);

}  // namespace vostrel
