#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vostrel::Kontrahent {

/// The short name, as it is stored, of the contractor that matches; "" when none does. It tries the ILN, the NIP
/// with and without its country code and the e-mail address, and last reads the whole file for the full name or
/// a NIP written with other dashes. What is blank or left out matches nothing.
std::string znajdz(std::optional<std::string_view> cNip, std::optional<std::string_view> cNazwaPelna,
                   std::optional<std::string_view> cEmail, std::optional<std::string_view> cIln);

}  // namespace vostrel::Kontrahent
