#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "platform/runtime/decimal.hpp"

namespace vostrel::Towar {

struct Opakowanie {
    Decimal nIlosc;
    std::string cJednostka;  ///< in upper case

    static constexpr std::tuple asArray{&Opakowanie::nIlosc, &Opakowanie::cJednostka};
};

struct CenaZaJednostke {
    Decimal nCena;
    std::string_view cJednostka;  ///< "kg", "m" or "l"

    static constexpr std::tuple asArray{&CenaZaJednostke::nCena, &CenaZaJednostke::cJednostka};
};

/// The first pack size in a goods name: "0,5 kg", "4x85g". After a blank, any word counts as the unit.
std::optional<Opakowanie> znajdzJednostekMiary(std::string_view cNazwa);

/// The price of a kilogram, metre or litre, not rounded: by the unit of sale if it is a known one, else by the
/// pack size in the name.
std::optional<CenaZaJednostke> cenaZaJednostkeGlowna(const Decimal& nCena, std::string_view cJednostka,
                                                     std::string_view cNazwa);

}  // namespace vostrel::Towar
