#include "warehouse/attachments.hpp"

#include "library/defaults.hpp"
#include "platform/runtime/text.hpp"
#include "warehouse/printable_numbers.hpp"

namespace vostrel::FunkcjeZalacznikowDokumentowMagazynowych {

std::string identyfikator(const NiepelnyKluczMagazynowy& dokument, std::optional<std::string_view> cFaktura,
                          std::optional<std::string_view> cUID) {
    const auto [nRok, cSymbol, nMiesiac, nNumer] = dokument.uzupelniony(currentRow());
    const std::string cNumer = isBlank(lubPole(cFaktura, "FAKTURA"))
                                   ? FunkcjeMagazynu::pelenNumer(nRok, cSymbol, nMiesiac, nNumer)
                                   : FunkcjeMagazynu::numerDokumentu(dokument, cFaktura);
    return replaceAll(replaceAll(cNumer, "\\", "-"), "/", "-") + '-' + lubPole(cUID, "UID");
}

}  // namespace vostrel::FunkcjeZalacznikowDokumentowMagazynowych
