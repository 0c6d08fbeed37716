/*
 * Publishes the settlement functions to the host under the class name `FunkcjeRozliczenia`, and
 * `BLOKPOLAR` as a function of its own. Functions that work on a row are wrapped in
 * `naBiezacymRekordzie`, which hands them the host's current record, so the host must stand on the
 * right record before it calls them. Those that work on a document are mostly registered bare and
 * take its key from the caller. The quoted names are what the host calls, and they need not change
 * when a C++ function is renamed.
 */
#include "library/defaults.hpp"
#include "library/publishing.hpp"
#include "settlements/account_currency.hpp"
#include "settlements/browse.hpp"
#include "settlements/document_totals.hpp"
#include "settlements/paid_amounts.hpp"
#include "settlements/payment_dates.hpp"
#include "settlements/payment_sums.hpp"
#include "settlements/payments.hpp"
#include "settlements/row_balance.hpp"
#include "settlements/row_value.hpp"
#include "settlements/sales_representative.hpp"
#include "settlements/schedule_building.hpp"
#include "settlements/schedule_scope.hpp"

namespace vostrel {
namespace {

/// The payments are those of `nRok`, left out the accounting year.
void usunZaplateDoBiezacegoWpisu(std::optional<int> nRok) {
    // The row is fetched once, so that the entry and the key made from it come from the same view.
    const RowView wpis = currentRow();
    FunkcjeRozliczenia::usunZaplateDoDokumentu(wpis, KluczRozrachunku::zWpisu(wpis, lubRokKsiegowy(nRok)));
}

}  // namespace

VOSTREL_FUNCTION(BLOKPOLAR, BLOKPOLAR);

VOSTREL_CLASS(FUNKCJEROZLICZENIA, "FunkcjeRozliczenia", c) {
    using namespace FunkcjeRozliczenia;

    // A row, the current record for the host.
    c.method("wartoscRozrachunku", naBiezacymRekordzie(wartoscRozrachunku));
    c.method("wartoscRozrachunkuWWalucie", naBiezacymRekordzie(wartoscRozrachunkuWWalucie));
    // This method, `wartoscRozrachunku`, `zaplacono` and `niedoplata` are also called by name in
    // the column expressions of browse.cpp. A changed name here would break those columns without
    // an error from the compiler.
    c.method("vatRozrachunku", naBiezacymRekordzie(vatRozrachunku));
    c.method("zaplacono", naBiezacymRekordzie(zaplacono));
    c.method("zaplaconoWWalucie", naBiezacymRekordzie(zaplaconoWWalucie));
    c.method("doZaplaty", naBiezacymRekordzie(doZaplaty));
    c.method("doZaplatyWWalucie", naBiezacymRekordzie(doZaplatyWWalucie));
    c.method("rozliczony", naBiezacymRekordzie(rozliczony));
    c.method("nieRozliczony", naBiezacymRekordzie(nieRozliczony));
    c.method("niedoplata", naBiezacymRekordzie(niedoplata));
    c.method("nadplata", naBiezacymRekordzie(nadplata));

    // A document by its key.
    c.method("wartoscRozrachunkuDokumentu", wartoscRozrachunkuDokumentu);
    c.method("wartoscRozrachunkuDokumentuWWalucie", wartoscRozrachunkuDokumentuWWalucie);
    // The second argument is a `Value` that the function fills with the currency, so the host gets
    // two results from one call. `wartoscRozrachunkuDokumentu` does likewise.
    c.method("wartoscRozrachunkuDokumentuTylkoZaksiegowana", wartoscRozrachunkuDokumentuTylkoZaksiegowana);
    c.method("wartoscRozrachunkuDokumentuTylkoZaksiegowanaWWalucie",
             wartoscRozrachunkuDokumentuTylkoZaksiegowanaWWalucie);
    c.method("wartoscNettoBruttoDokumentuWWalucie", wartoscNettoBruttoDokumentuWWalucie);
    // Takes a `KluczMagazynowy`, not the `KluczRozrachunku` of its neighbours.
    c.method("wartoscRozrachunkuDokumentuMagazynowego", wartoscRozrachunkuDokumentuMagazynowego);
    // Rests on the paid amounts stored in the entries, whereas `zaplaconoZaDokument` sums the
    // payments themselves. The two fit together once the payments have been spread.
    c.method("doZaplatyDokument", doZaplatyDokument);
    c.method("walutaDokumentu", walutaDokumentu);
    c.method("typRozliczeniaDokumentu", typRozliczeniaDokumentu);

    // Payments.
    c.method("wprowadzZaplateDoDokumentu", naBiezacymRekordzie(wprowadzZaplateDoDokumentu));
    // Needs its own wrapper, because it takes both the current row and a key made from that row,
    // with a year that the host may leave out.
    c.method("usunZaplateDoDokumentu", usunZaplateDoBiezacegoWpisu);
    c.method("zaplaconoZaDokument", zaplaconoZaDokument);
    c.method("zaplaconoZaDokumentWWalucie", zaplaconoZaDokumentWWalucie);
    // Takes the document's turn by itself. The steps that expect the turn to be held already,
    // `rozlozZaplaty` and `zablokujZmieniane`, are not published here.
    c.method("aktualizujZaplacono", aktualizujZaplacono);
    c.method("aktualizujZaplaconoWszystkichDokumentow", aktualizujZaplaconoWszystkichDokumentow);
    // This and `nadplataDlaDokumentu` are single steps of a spreading, made on the current record.
    // They answer the rest of the amount, which the caller has to carry on to the next entry.
    c.method("aktualizujZaplaconoDlaDokumentu", naBiezacymRekordzie(aktualizujZaplaconoDlaDokumentu));
    c.method("nadplataDlaDokumentu", naBiezacymRekordzie(nadplataDlaDokumentu));

    // Dates.
    c.method("obliczTerminZaplaty", obliczTerminZaplaty);
    c.method("dataZaplaty", dataZaplaty);
    // Answers the days, and writes the date of payment into its second argument when the due date
    // has passed.
    c.method("opoznienie", opoznienie);

    // Schedules.
    c.method("przygotujTerminarzZobowiazanWPamieci", przygotujTerminarzZobowiazanWPamieci);
    c.method("przygotujTerminarzNaleznosciWPamieci", przygotujTerminarzNaleznosciWPamieci);
    c.method("uwzglednijWTerminarzuZobowiazan", naBiezacymRekordzie(uwzglednijWTerminarzuZobowiazan));
    c.method("uwzglednijWTerminarzuNaleznosci", naBiezacymRekordzie(uwzglednijWTerminarzuNaleznosci));
    c.method("wybierzLataDoPrzygotowania", wybierzLataDoPrzygotowania);

    // Browses.
    c.method("colorBlock", naBiezacymRekordzie(colorBlock));

    // What the host shows beside a settlement.
    c.method("PrzedstawicielHandlowy", PrzedstawicielHandlowy);
    c.method("walutaKonta", walutaKonta);
}

}  // namespace vostrel
