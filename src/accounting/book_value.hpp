#pragma once

#include <optional>
#include <string_view>

#include "rates/vat_totals.hpp"

// What an entry brings to the book or, under the flat rate, to the register of revenue.
// `nKolumna` is a column's code, or under the flat rate a rate's; left out or 0, it means the whole entry.
namespace vostrel::FunkcjeKsiegowe {

/// From the entry's column amounts where they say it, else from its VAT amounts. The column of code 16 counts
/// only when `lBezKolumny16` is false.
Decimal wartoscKsiegowaCalkowita(const RowView& wpis, std::optional<int> nKolumna = {},
                                 const StawkiVAT::Pominiete& pominiete = {}, std::optional<bool> lBezKolumny16 = {});

/// The same less the share `BEZKUP_P`, which revenue in the book does not have.
Decimal wartoscKsiegowa(const RowView& wpis, std::optional<int> nKolumna = {},
                        const StawkiVAT::Pominiete& pominiete = {}, std::optional<bool> lBezKolumny16 = {});

/// For the simplified register of a rural women's association: column 7 by the kind of revenue that the entry's
/// account names ("a" to "d", or "a-d"), column 10 for all the costs, and column 16 counted.
Decimal WartoscKsiegowaKgw(const RowView& wpis, std::optional<int> nKolumna, std::optional<std::string_view> cLitera);

}  // namespace vostrel::FunkcjeKsiegowe
