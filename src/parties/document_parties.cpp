#include "parties/document_parties.hpp"

#include <string>
#include <vector>

#include "library/defaults.hpp"
#include "parties/contractor_copy.hpp"
#include "platform/morwal/data_folders.hpp"
#include "platform/morwal/queries.hpp"
#include "platform/morwal/tables.hpp"
#include "platform/runtime/text.hpp"

namespace vostrel::Kontrahent {

void wstawPodmiotyDoDokumentuMagazynowego(const RowView& wiersz, std::optional<std::string_view> cNazwaSkr,
                                          const NiepelnyKluczMagazynowy& dokument) {
    const KluczMagazynowy klucz = dokument.uzupelniony(wiersz);
    const std::string cKontrahent = lubPole(cNazwaSkr, wiersz, "NAZWA_SKR");
    // A document without a contractor has no parties: the parties that name no owner belong to no one.
    if (isBlank(cKontrahent))
        return;
    // On files the bare name would open the current year's table, where the current year's document of the same
    // key would then find these parties.
    const std::string cPodmiotyDokumentow = yearFolder(klucz.nRok) + "OBROTYP";
    for (const RowView& podmiot : XQL("FROM KLIENTP WHERE NAZWA_SKRF={1}", cKontrahent)) {
        const OpenTable podmiotyDokumentow = OTWORZZBIOR(cPodmiotyDokumentow);
        std::vector<FieldValue> aPola = polaDlaRekordu(daneZRekordu(podmiot), *podmiotyDokumentow);
        aPola.insert(aPola.end(), {{"ROK", klucz.nRok},
                                   {"SYMBOL", klucz.cSymbol},
                                   {"MIESIAC", klucz.nMiesiac},
                                   {"NUMER", klucz.nNumer},
                                   {"ROLA", podmiot.value("ROLA")},
                                   {"UDZIAL", podmiot.value("UDZIAL")}});
        const Lock blokada = RECAPPEND(*podmiotyDokumentow, aPola);
    }
}

}  // namespace vostrel::Kontrahent
