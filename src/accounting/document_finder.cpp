/*
 * Opens the list window that belongs to a found row's table at that row's record, choosing for
 * `OBROTYD` between `PlanDokumentowMagazynu` and `PlanFaktur` by the firm's `gospodarkaMagazynowa`
 * setting.
 */
#include "accounting/document_finder.hpp"

#include "library/list_window.hpp"
#include "platform/application/firm.hpp"

namespace vostrel::WyszukajDokument {

void pokaz(const ZnalezionyWiersz& dokument) {
    if (dokument.cTabela == "WPISY")
        pokazWOknie("PlanWpisow", dokument.nRekord);
    else if (dokument.cTabela == "DZIENNIK")
        pokazWOknie("PlanDziennika", dokument.nRekord);
    else if (dokument.cTabela == "OBROTYD")
        pokazWOknie(oFirma().gospodarkaMagazynowa ? "PlanDokumentowMagazynu" : "PlanFaktur", dokument.nRekord);
}

}  // namespace vostrel::WyszukajDokument
