#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/runtime/date.hpp"

/// The personal identification number: date of birth, serial number, sex and a check digit.
namespace vostrel::PESEL {

constexpr int nDlugosc = 11;

/// The number without separators; "" unless that is eleven characters, and for the "no PESEL" of eleven nines.
std::string normalizuj(std::string_view cPesel);

/// The date of birth, from the first six characters; the empty date when they name no day or are left out.
Date data(std::optional<std::string_view> cPesel);

/// "K" for a woman, "M" for a man, and one blank when the text does not tell or is left out.
std::string plec(std::optional<std::string_view> cPesel);

/// Whether the text is eleven characters with the right check digit. It is not normalised first.
bool crc(std::string_view cPesel);

}  // namespace vostrel::PESEL
