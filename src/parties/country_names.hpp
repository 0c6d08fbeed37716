#pragma once

#include <string>
#include <string_view>
#include <tuple>

// The names of countries, Polish or English, inside other texts.
namespace vostrel::KodKraju {

struct AdresIKraj {
    std::string cAdres;
    std::string cKraj;  ///< normalised; empty when the line names none

    static constexpr std::tuple asArray{&AdresIKraj::cAdres, &AdresIKraj::cKraj};
};

/// Splits off the country that an address line ends with, after a blank or a comma.
AdresIKraj parsujKraj(std::string_view cAdres);

/// The first listed name that occurs in a text, also inside a word or without its diacritics; "" when none does.
std::string znajdzKraj(std::string_view cTekst);

}  // namespace vostrel::KodKraju
