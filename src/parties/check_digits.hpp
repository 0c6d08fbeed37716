#pragma once

#include <span>
#include <string>
#include <string_view>

// What the identifiers have in common.
namespace vostrel {

/// The text without the hyphens and blanks that people write between groups of digits.
std::string bezSeparatorow(std::string_view cNumer);

/// The value of the character at a position counted from 1: its digit, and 0 for any other character.
int cyfra(std::string_view cNumer, int nPozycja);

/// The sum of the leading characters' values, each times its weight.
int sumaWazona(std::string_view cNumer, std::span<const int> aWagi);

}  // namespace vostrel
