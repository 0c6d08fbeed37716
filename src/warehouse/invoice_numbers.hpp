#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "warehouse/numbering.hpp"

namespace vostrel::NumerFaktury {

/// Invoices are numbered as each year's row of `FIRMA` says. A year's row is read once.
extern const Numeracja numeracja;

/// Forgets the settings that were read.
void initClass();

/// While the year has no documents, offers to change the numbering; true when the user goes to do so.
/// Only the first call asks.
bool sprawdzCzyMoznaZmienic();

/// False, after a warning, when the number or one of the three before it is still free in its series.
/// Left-out arguments are the header's `FAKTURA`, `FAKTURA_DN`, `SYMBOL` and `LPARA`, each read only when it matters.
bool sprawdzCzyZachowanaCiaglosc(const RowView& naglowek, std::optional<std::string_view> cFaktura,
                                 std::optional<bool> lDowolnyNumer, std::optional<std::string_view> cSymbol,
                                 std::optional<bool> lParagon);

}  // namespace vostrel::NumerFaktury

namespace vostrel::FunkcjeMagazynu {

/// The sort key of an invoice number: see `Numeracja::indeks`.
std::string kluczFaktury(const RowView& wiersz, const Value& xRok, std::optional<int> nMiesiac,
                         const std::optional<Decimal>& nNumer);

}  // namespace vostrel::FunkcjeMagazynu
