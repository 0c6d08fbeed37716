/*
 * Tells when an asset's depreciation ends by trying three sources in turn. A liquidation date
 * decides at once; a net value of zero sends the search back through the stored write-offs;
 * otherwise the coming months are computed one by one until nothing is left. Both searches set out
 * from the same starting month, one backwards and one forwards.
 */
#include "fixedassets/depreciation_end.hpp"

#include "fixedassets/asset_values.hpp"
#include "fixedassets/write_off.hpp"
#include "library/rounding.hpp"
#include "platform/morwal/data_folders.hpp"
#include "platform/morwal/dates.hpp"
#include "platform/morwal/queries.hpp"

namespace vostrel {
namespace {

// Bounds the forecast to 120 computed months and also supplies the number in the remark returned
// when they run out.
constexpr int nLatPrognozy = 10;
/// Longer than any season or yearly period lets an asset go without a write-off.
constexpr int nNajdluzszaPrzerwa = 13;

std::string slownie(Miesiac miesiac) {
    return miesiac.nazwa() + ' ' + STRTRIM(miesiac.nRok);
}

// `DATA_OAM` takes precedence. Without it, the month code in `MIES_NAMOR` counts only if it lies
// in the current accounting year; otherwise January of that year does.
Miesiac miesiacStartowy(const RowView& srodek) {
    if (!srodek.empty("DATA_OAM"))
        return Miesiac::zDaty(srodek.date("DATA_OAM"));
    const Miesiac pierwszy = Miesiac::zKodu(srodek.text("MIES_NAMOR"));
    return pierwszy.nRok == RokKsiegowy() ? pierwszy : Miesiac{RokKsiegowy(), 1};
}

std::string prognoza(const RowView& srodek, Miesiac miesiac, Decimal nPozostala) {
    int nZawieszonych = 0;
    int nBezOdpisu = 0;
    for (int i = 0; i < nLatPrognozy * 12; ++i) {
        // Advanced before computing, so a `DATA_OAM` in May makes June the first month forecast.
        miesiac = miesiac + 1;
        if (nBezOdpisu > nNajdluzszaPrzerwa)
            return slownie(miesiac);
        const Przeliczenie wynik =
            FunkcjeAmortyzacji::przelicz(srodek, miesiac.nRok, miesiac.nMiesiac, false, nPozostala);
        // The two counters exclude each other: a suspended month restarts the count of months
        // without a write-off, and an active month restarts the count of suspended ones.
        nZawieszonych = wynik.lZawieszona ? nZawieszonych + 1 : 0;
        nBezOdpisu = !wynik.lZawieszona && doGroszy(wynik.nOdpis) == 0 ? nBezOdpisu + 1 : 0;
        // The remainder is carried into the next computation. With 250 left and write-offs of 100,
        // 100 and 50, it falls to 150, 50 and 0, and the third month is the answer.
        nPozostala = doGroszy(nPozostala - wynik.nOdpis);
        if (nZawieszonych > nNajdluzszaPrzerwa)
            return "";
        if (nPozostala <= 0)
            return slownie(miesiac);
    }
    return "(więcej niż " + STRTRIM(nLatPrognozy) + " lat)";
}

bool czyBylOdpis(const RowView& srodek, Miesiac miesiac) {
    const Query odpis = XQL("FROM AMORTYZ WHERE ROK={1} AND MSC_AMO={2} AND NR_INWEN={3}", miesiac.nRok,
                            miesiac.nMiesiac, srodek.text("NR_INWEN"));
    return odpis && !odpis->empty("WARTOSC");
}

/// Looks no further back than the month in which the asset was taken into use.
Miesiac miesiacOstatniegoOdpisu(const RowView& srodek, Miesiac miesiac) {
    const Date dPrzyjecie = srodek.date("DATA_PRZ");
    // An asset taken into use on 15 March is looked up for April, but March ends the search, as
    // the 15th is not before the 1st. Without a date the starting month is returned unsearched.
    while (!dPrzyjecie.empty() && dPrzyjecie < PIERWSZYDZIENMIESIACA(miesiac.nRok, miesiac.nMiesiac) &&
           !czyBylOdpis(srodek, miesiac))
        miesiac = miesiac + -1;
    return miesiac;
}

}  // namespace

std::string FunkcjeAmortyzacji::dataZakonczeniaAmortyzacji(const RowView& srodek) {
    if (!srodek.empty("DATA_LIK"))
        return slownie(Miesiac::zDaty(srodek.date("DATA_LIK")));
    const Decimal nPozostala = wartoscInwentarzowaWiersza(srodek);
    // Compared in whole grosze, so a remainder of 0.004 counts as fully written off.
    if (doGroszy(nPozostala) == 0)
        return slownie(miesiacOstatniegoOdpisu(srodek, miesiacStartowy(srodek)));
    return srodek.logical("BRAK_AMO") ? "" : prognoza(srodek, miesiacStartowy(srodek), nPozostala);
}

}  // namespace vostrel
