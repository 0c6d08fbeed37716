#include "library/publishing.hpp"
#include "settlements/browse.hpp"
#include "settlements/document_totals.hpp"
#include "settlements/paid_amounts.hpp"
#include "settlements/payment_dates.hpp"
#include "settlements/payment_sums.hpp"
#include "settlements/payments.hpp"
#include "settlements/row_balance.hpp"
#include "settlements/row_value.hpp"
#include "settlements/schedule_building.hpp"
#include "settlements/schedule_scope.hpp"

namespace vostrel {

VOSTREL_FUNCTION(BLOKPOLAR, BLOKPOLAR);

VOSTREL_CLASS(FUNKCJEROZLICZENIA, "FunkcjeRozliczenia", c) {
    using namespace FunkcjeRozliczenia;

    // The current row.
    c.method("wartoscRozrachunku", wartoscRozrachunku);
    c.method("wartoscRozrachunkuWWalucie", wartoscRozrachunkuWWalucie);
    c.method("vatRozrachunku", vatRozrachunku);
    c.method("zaplacono", zaplacono);
    c.method("zaplaconoWWalucie", zaplaconoWWalucie);
    c.method("doZaplaty", doZaplaty);
    c.method("doZaplatyWWalucie", doZaplatyWWalucie);
    c.method("rozliczony", rozliczony);
    c.method("nieRozliczony", nieRozliczony);
    c.method("niedoplata", niedoplata);
    c.method("nadplata", nadplata);

    // A document by its key.
    c.method("wartoscRozrachunkuDokumentu", wartoscRozrachunkuDokumentu);
    c.method("wartoscRozrachunkuDokumentuWWalucie", wartoscRozrachunkuDokumentuWWalucie);
    c.method("wartoscRozrachunkuDokumentuTylkoZaksiegowana", wartoscRozrachunkuDokumentuTylkoZaksiegowana);
    c.method("wartoscRozrachunkuDokumentuTylkoZaksiegowanaWWalucie",
             wartoscRozrachunkuDokumentuTylkoZaksiegowanaWWalucie);
    c.method("wartoscNettoBruttoDokumentuWWalucie", wartoscNettoBruttoDokumentuWWalucie);
    c.method("wartoscRozrachunkuDokumentuMagazynowego", wartoscRozrachunkuDokumentuMagazynowego);
    c.method("doZaplatyDokument", doZaplatyDokument);
    c.method("walutaDokumentu", walutaDokumentu);
    c.method("typRozliczeniaDokumentu", typRozliczeniaDokumentu);

    // Payments.
    c.method("wprowadzZaplateDoDokumentu", wprowadzZaplateDoDokumentu);
    c.method("usunZaplateDoDokumentu", usunZaplateDoDokumentu);
    c.method("zaplaconoZaDokument", zaplaconoZaDokument);
    c.method("zaplaconoZaDokumentWWalucie", zaplaconoZaDokumentWWalucie);
    c.method("aktualizujZaplacono", aktualizujZaplacono);
    c.method("aktualizujZaplaconoWszystkichDokumentow", aktualizujZaplaconoWszystkichDokumentow);
    c.method("aktualizujZaplaconoDlaDokumentu", aktualizujZaplaconoDlaDokumentu);
    c.method("nadplataDlaDokumentu", nadplataDlaDokumentu);

    // Dates.
    c.method("obliczTerminZaplaty", obliczTerminZaplaty);
    c.method("dataZaplaty", dataZaplaty);
    c.method("opoznienie", opoznienie);

    // Schedules.
    c.method("przygotujTerminarzZobowiazanWPamieci", przygotujTerminarzZobowiazanWPamieci);
    c.method("przygotujTerminarzNaleznosciWPamieci", przygotujTerminarzNaleznosciWPamieci);
    c.method("uwzglednijWTerminarzuZobowiazan", uwzglednijWTerminarzuZobowiazan);
    c.method("uwzglednijWTerminarzuNaleznosci", uwzglednijWTerminarzuNaleznosci);
    c.method("wybierzLataDoPrzygotowania", wybierzLataDoPrzygotowania);

    // Browses.
    c.method("colorBlock", colorBlock);
    c.method("PrzedstawicielHandlowy", PrzedstawicielHandlowy);
    c.method("walutaKonta", walutaKonta);
}

}  // namespace vostrel
