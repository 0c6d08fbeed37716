#include "accounting/document_finder.hpp"

#include "platform/application/firm.hpp"

namespace vostrel::WyszukajDokument {

void pokaz(const ZnalezionyWiersz& dokument) {
    if (dokument.cTabela == "WPISY")
        dokument.pokazW("PlanWpisow");
    else if (dokument.cTabela == "DZIENNIK")
        dokument.pokazW("PlanDziennika");
    else if (dokument.cTabela == "OBROTYD")
        dokument.pokazW(oFirma().gospodarkaMagazynowa ? "PlanDokumentowMagazynu" : "PlanFaktur");
}

}  // namespace vostrel::WyszukajDokument
