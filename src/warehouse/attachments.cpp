/*
 * Builds the identifier under which a warehouse document's attachments are filed.
 */
#include "warehouse/attachments.hpp"

#include "platform/runtime/text.hpp"
#include "warehouse/printable_numbers.hpp"

namespace vostrel::FunkcjeZalacznikowDokumentowMagazynowych {

std::string identyfikator(const KluczMagazynowy& dokument, std::string_view cFaktura, std::string_view cUID) {
    const auto [nRok, cSymbol, nMiesiac, nNumer] = dokument;
    const std::string cNumer = isBlank(cFaktura) ? FunkcjeMagazynu::pelenNumer(nRok, cSymbol, nMiesiac, nNumer)
                                                 : FunkcjeMagazynu::numerDokumentu(dokument, cFaktura);
    // Both kinds of slash are replaced but blanks stay: the number "WZ 7/03/2024" with the UID
    // "A1" gives "WZ 7-03-2024-A1".
    return replaceAll(replaceAll(cNumer, "\\", "-"), "/", "-") + '-' + std::string(cUID);
}

}  // namespace vostrel::FunkcjeZalacznikowDokumentowMagazynowych
