#pragma once

#include <optional>
#include <tuple>

#include "rates/currency.hpp"

// A sale price against the purchase price, which is the current record's `CENA_ZAK` when it is left out.
namespace vostrel::FunkcjeMagazynu {

/// The margin in per cent of the sale price, and as an amount. Both are rounded; none without a sale price.
std::optional<Decimal> marza(const std::optional<Decimal>& nSprzedaz, const std::optional<Decimal>& nZakup);
std::optional<Decimal> marzaPLN(const std::optional<Decimal>& nSprzedaz, const std::optional<Decimal>& nZakup);

/// The sale price that gives a margin, not rounded. No price gives 100 per cent: that answers the purchase price.
Decimal marzaOdwrotna(const Decimal& nMarza, const std::optional<Decimal>& nZakup);

/// The mark-up in per cent of the purchase price, not rounded; none when that price is 0.
std::optional<Decimal> narzut(const Decimal& nSprzedaz, const std::optional<Decimal>& nZakup);

struct KoloryKomorki {
    std::optional<int> nTekst;
    int nTlo = 0;

    static constexpr std::tuple asArray{&KoloryKomorki::nTekst, &KoloryKomorki::nTlo};
};

/// Warns of a price that earns nothing, or less than the firm's `MIN_MARZA`; none for any other.
std::optional<KoloryKomorki> kolorCeny(std::optional<Decimal> nSprzedaz, const std::optional<Decimal>& nZakup,
                                       KodWaluty cWaluta, const std::optional<Decimal>& nKurs);

}  // namespace vostrel::FunkcjeMagazynu
