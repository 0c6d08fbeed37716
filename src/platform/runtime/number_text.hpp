#pragma once

#include <string>
#include <string_view>

#include "platform/runtime/decimal.hpp"

namespace vostrel {

/// The number that a text begins with, after any blanks: "12.5 kg" is 12.5, "kg" is 0.
Decimal leadingNumber(std::string_view text);

/// Rounded to `decimals`, with leading blanks up to `width`. A wider number keeps all its digits.
std::string rightAligned(const Decimal& number, int width, int decimals = 0);

/// The same with leading zeros, which stand after a minus sign.
std::string zeroPadded(const Decimal& number, int width, int decimals = 0);

}  // namespace vostrel
