#pragma once

#include <optional>

#include "platform/runtime/row.hpp"

// What a row, an entry or a warehouse document's header, is worth for settlement. Amounts are in złoty,
// unless `lWWalucie` asks for the document's currency.
namespace vostrel::FunkcjeRozliczenia {

/// Any other row counts as an entry.
inline bool czyMagazynowy(const RowView& wiersz) {
    return wiersz.has("WARTOSC_F");
}

/// An amount of the row in the document's currency, in the currency that is asked for. Without a rate it stays as it
/// is, in the value as in the paid amount: a missing rate is not a rate of 0, and a row whose stored value and paid
/// amount are equal is settled in złoty too, as the schedules' SQL takes it.
Decimal wZadanejWalucie(const RowView& wiersz, const Decimal& nKwota, bool lWWalucie);

/// The value stored on an entry; else the gross amount, or the net one where the buyer accounts for the VAT.
Decimal wartoscRozrachunku(const RowView& wiersz, std::optional<bool> lWWalucie = {});
Decimal wartoscRozrachunkuWWalucie(const RowView& wiersz);
/// The VAT in that value.
Decimal vatRozrachunku(const RowView& wiersz, std::optional<bool> lWWalucie = {});

}  // namespace vostrel::FunkcjeRozliczenia
