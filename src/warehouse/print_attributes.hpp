#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "library/document_keys.hpp"

// What the host asks while it prints or shows a sales document.
namespace vostrel::FunkcjeMagazynu {

/// The caption of a header's kind: "FA", "FA Marża", "WZ-", "PF", "PA", "SF".
std::string typDokumentu(const RowView& naglowek);
bool fakturaMarza(const RowView& naglowek);
/// Whether the symbol is that of a correction.
bool korekta(std::string_view cSymbol);
/// Whether an invoice settles an earlier advance payment.
bool fakturaKoncowa(const KluczMagazynowy& klucz);
/// Whether a till receipt counts as a simplified invoice.
bool fakturaUproszczona(const KluczMagazynowy& dokument);

/// What a farmer's VAT invoice deducts for the promotion fund: a share of its net value, by default a thousandth,
/// in whole units of its currency. 0 for any other document.
Decimal funduszPromocji(const KluczMagazynowy& faktura, const std::optional<Decimal>& nStawka = {});

/// The caption that the print settings ask for. The copies become 1 when left out, or when one print bears both
/// captions.
std::string oryginalKopia(std::optional<Decimal>& nKopie);
/// Whether the print shows discounts, which the firm may limit to documents that have one.
bool drukujInformacjeORabacie(const KluczMagazynowy& klucz);
/// The marking codes of the lines, "GTU_01", each once and in order of appearance.
std::vector<std::string> GTU(const KluczMagazynowy& dokument);
/// The representative's surname and first name; the code itself when it is unknown.
std::string przedstawicielHandlowy(std::string_view cKod);

}  // namespace vostrel::FunkcjeMagazynu
