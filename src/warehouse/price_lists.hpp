#pragma once

#include <array>
#include <optional>
#include <string>
#include <tuple>

#include "warehouse/item.hpp"

// The sale price of an item for a contractor, from its price levels and the price lists. Nothing here is rounded.
namespace vostrel::FunkcjeMagazynu {

constexpr int poziomyCen = 4;

struct PytanieOCene {
    Value xKontrahent;           ///< a short name; anything else is no contractor
    std::optional<int> nPoziom;  ///< 1 to 4; left out or 0, the contractor's preferred level, else 1
    NiepelnyKluczTowaru towar;
    std::optional<bool> lWszystkie;    ///< answer the prices of all the levels
    std::optional<bool> lBezWlasnego;  ///< leave out the contractor's own list, but not that of its group
    std::optional<Array> aCeny;        ///< in place of the item's prices; the lists change this very array

    static constexpr std::tuple asArguments{&PytanieOCene::xKontrahent,  &PytanieOCene::nPoziom,
                                            &PytanieOCene::towar,        &PytanieOCene::lWszystkie,
                                            &PytanieOCene::lBezWlasnego, &PytanieOCene::aCeny};
};

/// The item's price after the list of the contractor's group and then the contractor's own.
/// Raises an error for a level that does not exist.
Value preferowanaCena(const PytanieOCene& pytanie);

/// The same, remembered for a minute unless it is 0. Both parameters are the same arguments, the first as passed.
Value preferowanaCenaCached(Arguments aArgumenty, const PytanieOCene& pytanie);

/// Changes the prices in place and answers them. A list's value of the kind "W" is added to the price of its level,
/// one of the kind "P" raises it by that many per cent, and any other replaces it.
Array uwzglednijCennik(const Array& aCeny, const std::array<Decimal, poziomyCen>& aWartosci,
                       const std::array<std::optional<std::string>, poziomyCen>& aRodzaje);

}  // namespace vostrel::FunkcjeMagazynu
