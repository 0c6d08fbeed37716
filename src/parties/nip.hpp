#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The tax identification number: ten digits, the last of them a check digit.
namespace vostrel::NIP {

constexpr int nDlugosc = 10;

/// The number without separators and, when asked, without a leading "PL".
std::string normalizuj(std::string_view cNip, std::optional<bool> lBezPrefiksu = {});

/// Whether the text is ten characters with the right check digit. It is not normalised first.
bool crc(std::string_view cNip);

/// The fixed-width search key, which keeps a leading "PL".
std::string klucz(std::string_view cNip);

/// Whether two texts are one number, whatever their separators and "PL".
bool tenSam(std::string_view cPierwszy, std::string_view cDrugi);

}  // namespace vostrel::NIP
