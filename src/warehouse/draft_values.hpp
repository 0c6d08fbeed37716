#pragma once

#include <optional>
#include <string_view>

#include "library/document_keys.hpp"
#include "warehouse/valuation.hpp"

// The values of what is not issued yet: orders, offers and templates; 0 for one that is not there.
// A left-out `lCenyBrutto` is the header's, except in a `Przeliczenie`. `wywolujacy` is the caller's record, which
// tells a firm outside VAT the transaction type where the header gives none: always for a template (see `Wycena`).
namespace vostrel::FunkcjeMagazynu {

/// A new per-rate table of the lines as they are entered.
Array wartoscZamowieniaKwoty(const KluczMagazynowy& zamowienie);
/// A table passed as `aKwoty` stands for the lines.
Value wartoscZamowienia(const RowView& wywolujacy, const KluczMagazynowy& zamowienie, const Przeliczenie& przeliczenie,
                        const std::optional<Array>& aKwoty);
Value wartoscZamowieniaNetto(const KluczMagazynowy& zamowienie, std::optional<bool> lCenyBrutto);
Value wartoscZamowieniaBrutto(const RowView& wywolujacy, const KluczMagazynowy& zamowienie,
                              std::optional<bool> lCenyBrutto);
/// {net, gross}, from one reading of the lines.
Array wartoscZamowieniaNettoIBrutto(const RowView& wywolujacy, const KluczMagazynowy& zamowienie,
                                    std::optional<bool> lCenyBrutto);

Value wartoscOferty(const RowView& wywolujacy, const KluczMagazynowy& oferta, const Przeliczenie& przeliczenie);
Value wartoscOfertyNetto(const KluczMagazynowy& oferta, std::optional<bool> lCenyBrutto);
Value wartoscOfertyBrutto(const RowView& wywolujacy, const KluczMagazynowy& oferta, std::optional<bool> lCenyBrutto);

/// At today's rates. When the firm sets `NOCWSZ` a contractor gets its own prices, and `CenyBrutto` replaces `lBrutto`.
Value wartoscSzablonu(const RowView& wywolujacy, std::string_view cNazwa, Przeliczenie przeliczenie,
                      const Value& xKontrahent);
Value wartoscSzablonuNetto(std::string_view cNazwa, std::optional<bool> lCenyBrutto);
Value wartoscSzablonuBrutto(const RowView& wywolujacy, std::string_view cNazwa, std::optional<bool> lCenyBrutto);

}  // namespace vostrel::FunkcjeMagazynu
