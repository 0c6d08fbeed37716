#pragma once

#include <optional>

#include "platform/runtime/row.hpp"

// What the current row, an entry or a warehouse document's header, is worth for settlement. Amounts are in złoty,
// unless `lWWalucie` asks for the document's currency.
namespace vostrel::FunkcjeRozliczenia {

/// Any other row counts as an entry.
inline bool czyMagazynowy(const Row& wiersz) {
    return wiersz.has("WARTOSC_F");
}

/// The value stored on an entry; else the gross amount, or the net one where the buyer accounts for the VAT.
Decimal wartoscRozrachunku(std::optional<bool> lWWalucie = {});
Decimal wartoscRozrachunkuWWalucie();
/// The VAT in that value.
Decimal vatRozrachunku(std::optional<bool> lWWalucie = {});

}  // namespace vostrel::FunkcjeRozliczenia
