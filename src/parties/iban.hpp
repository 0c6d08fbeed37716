#pragma once

#include <string>
#include <string_view>

#include "platform/runtime/value.hpp"

/// Bank account numbers: an IBAN (ISO 13616), or a bare Polish NRB, which begins with a digit.
namespace vostrel::IBAN {

/// The number without separators and with its check digits computed; a bare number stays bare.
/// One too short to hold check digits comes back without them.
std::string calculateCRC(std::string_view cNumer);

/// The remainder of a dividend of any length, which is a text of digits or a number.
Decimal mod(const Value& xDzielna, const Decimal& nDzielnik);

/// The number in groups of four; a bare number's check digits are a group of their own.
std::string format(std::string_view cNumer);

/// The number without separators.
std::string unformat(std::string_view cNumer);

}  // namespace vostrel::IBAN
