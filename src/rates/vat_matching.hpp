#pragma once

#include <array>
#include <optional>
#include <tuple>

#include "rates/vat_periods.hpp"

/// The rates behind a document of which only the net and the VAT total are known.
namespace vostrel::StawkiVAT {

struct CzescWStawce {
    Decimal nNetto;
    Decimal nVat;
    Decimal nProcent;

    static constexpr std::tuple asArray{&CzescWStawce::nNetto, &CzescWStawce::nVat, &CzescWStawce::nProcent};
};

/// The percentage whose VAT comes nearest, if that is within the tolerance (0.05 when left out); 0 without VAT.
std::optional<Decimal> naPodstawieNettoIBrutto(const Decimal& nNetto, const std::optional<Decimal>& nVat,
                                               const WyborStawek& wybor, const std::optional<Decimal>& nTolerancja);

/// The amounts split over the first two rates in force, if that comes out to the grosz. A part may be negative.
std::optional<std::array<CzescWStawce, 2>> jakoKombinacjaStawek(const Decimal& nNetto, const Decimal& nVat,
                                                                const WyborStawek& wybor);

}  // namespace vostrel::StawkiVAT
