#pragma once

#include <optional>
#include <string_view>

#include "library/document_keys.hpp"
#include "warehouse/valuation.hpp"

// The net and gross values of warehouse and sales documents; 0 for a document that is not there.
// The arguments mean what they do in `Przeliczenie`, `Wycena` and `wartoscDokumentuKwoty`: `wywolujacy` is the
// caller's record, which tells a firm outside VAT the transaction type of a document without a header.
namespace vostrel::FunkcjeMagazynu {

/// A total, or the per-rate table when `lSuma` is false. Left out, `lCenyBrutto` is the header's.
Value wartoscDokumentuNetto(const KluczMagazynowy& dokument, std::optional<bool> lCenyBrutto = {},
                            const Value& xStawka = {}, std::optional<bool> lSuma = {});
Value wartoscDokumentuBrutto(const RowView& wywolujacy, const KluczMagazynowy& dokument,
                             std::optional<bool> lCenyBrutto, const Value& xStawka, std::optional<bool> lSuma);
/// {net, gross}, from one reading of the lines.
Array wartoscDokumentuNettoIBrutto(const RowView& wywolujacy, const KluczMagazynowy& dokument,
                                   std::optional<bool> lCenyBrutto, std::optional<bool> lSuma);

/// Here the header's kind of prices does not count. A table passed as `aKwoty` stands for the lines.
Value wartoscDokumentu(const RowView& wywolujacy, const KluczMagazynowy& dokument, const Przeliczenie& przeliczenie,
                       std::optional<std::string_view> cTryb, const Value& xSchemat, const Value& xStawka,
                       const std::optional<Array>& aKwoty, const Value& xStawkaRyczaltu);

}  // namespace vostrel::FunkcjeMagazynu
