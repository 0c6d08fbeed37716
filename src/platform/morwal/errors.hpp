#pragma once

#include <string>

namespace vostrel {

/// Raises a runtime error that carries the text.
[[noreturn]] void RAISEERROR(const std::string& text);

/// Stops an operation that must not run: a runtime error, which the host shows.
[[noreturn]] void BLADKRYTYCZNY(const std::string& text);

}  // namespace vostrel
