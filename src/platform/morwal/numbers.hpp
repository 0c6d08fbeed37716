#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/runtime/decimal.hpp"

namespace vostrel {

/// Rounded half away from zero.
Decimal ZAOKRAGLIJ(const Decimal& number, int decimals);

/// The number as a text without blanks. Without `decimals` a whole number is written bare and any other
/// with the decimals it carries. The width never cuts a number, and so changes nothing.
std::string STRTRIM(const Decimal& number, std::optional<int> width = {}, std::optional<int> decimals = {});

/// Whether the text, blanks around it aside, is one number: digits, with a sign or a point if need be.
bool ISVALIDNUMBER(std::string_view text);

/// A whole number from 0 to `highest`.
int RANDOM(int highest);
/// Makes RANDOM repeat one sequence.
void seedRandom(std::uint32_t seed);

}  // namespace vostrel
