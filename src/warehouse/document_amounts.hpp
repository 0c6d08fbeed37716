#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "library/document_keys.hpp"

// The lines of a warehouse or sales document, summed by VAT rate.
namespace vostrel::FunkcjeMagazynu {

/// A new per-rate table of the lines as they are entered, net or gross. It is in the document's currency, but in
/// złoty in the mode "Księgowanie faktury marża".
///
/// A scheme that is a text, and a flat rate that is a number, leave only the goods that have it, provided that the
/// firm posts by schemes, or pays the flat-rate tax.
Array wartoscDokumentuKwoty(const KluczMagazynowy& dokument, std::optional<std::string_view> cTryb = {},
                            const Value& xSchemat = {}, const Value& xStawkaRyczaltu = {});

/// Limits every later document value to the lines of one item, until it is called without arguments.
void wartoscDokumentuUstawZakres(std::optional<std::string_view> cMagazyn, std::optional<std::string_view> cIndeks);

/// The posting schemes of the lines' goods, each once; none unless the firm posts by schemes.
std::vector<std::string> schematyKsiegowaniaDokumentu(const KluczMagazynowy& dokument);

}  // namespace vostrel::FunkcjeMagazynu
