#pragma once

#include <optional>
#include <tuple>

#include "platform/runtime/row.hpp"
#include "rates/currency.hpp"

// A sale price against the purchase price. Where that may be left out, it is the row's `CENA_ZAK`, read only when
// there is a sale price.
namespace vostrel::FunkcjeMagazynu {

/// The margin in per cent of the sale price, and as an amount. Both are rounded; none without a sale price.
std::optional<Decimal> marza(const RowView& wiersz, const std::optional<Decimal>& nSprzedaz,
                             const std::optional<Decimal>& nZakup);
std::optional<Decimal> marzaPLN(const RowView& wiersz, const std::optional<Decimal>& nSprzedaz,
                                const std::optional<Decimal>& nZakup);

/// The sale price that gives a margin, not rounded. No price gives 100 per cent: that answers the purchase price.
Decimal marzaOdwrotna(const Decimal& nMarza, const Decimal& nZakup);

/// The mark-up in per cent of the purchase price, not rounded; none when that price is 0.
std::optional<Decimal> narzut(const Decimal& nSprzedaz, const Decimal& nZakup);

struct KoloryKomorki {
    std::optional<int> nTekst;
    int nTlo = 0;

    static constexpr std::tuple asArray{&KoloryKomorki::nTekst, &KoloryKomorki::nTlo};
};

/// Warns of a price that earns nothing, or less than the firm's `MIN_MARZA`; none for any other.
std::optional<KoloryKomorki> kolorCeny(const RowView& wiersz, std::optional<Decimal> nSprzedaz,
                                       const std::optional<Decimal>& nZakup, KodWaluty cWaluta,
                                       const std::optional<Decimal>& nKurs);

}  // namespace vostrel::FunkcjeMagazynu
