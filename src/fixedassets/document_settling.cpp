/*
 * Ties an asset's documents to a stored write-off in steps that must run in order. First the asset
 * and its open documents are locked and listed, then the listed ones are marked as settled and
 * their effects summed, and the list of those really settled allows the marks to be taken back.
 * The steps hand over record numbers, which have meaning only within one year's table, so the same
 * month has to be given to each.
 */
#include "fixedassets/document_settling.hpp"

#include <algorithm>

#include "fixedassets/register.hpp"
#include "platform/morwal/data_folders.hpp"
#include "platform/morwal/tables.hpp"

namespace vostrel {
namespace {

/// False when the improvement must wait.
bool uwzglednijUlepszenie(const RowView& dokument, const RowView& srodek, Miesiac miesiac, const Decimal& nWolnyLimit,
                          ZmianyZDokumentow& zmiany) {
    const Decimal nWartosc = dokument.number("WARTOSC");
    const bool lWRokuPrzyjecia = dokument.date("DATA_DOK").year() == srodek.date("DATA_PRZ").year();
    if (lWRokuPrzyjecia && srodek.logical("PIECDZIES")) {
        // An improvement is never split: one equal to the limit goes in whole, a larger one waits
        // whole.
        if (nWartosc > nWolnyLimit)
            return false;
        zmiany.nUlepszenia50 += nWartosc;
        return true;
    }
    if (lWRokuPrzyjecia && srodek.logical("STO")) {
        zmiany.nUlepszenia100 += nWartosc;
        return true;
    }
    // Any other raises the base of the write-offs only from the month after its own.
    return Miesiac::zDaty(dokument.date("DATA_DOK")) != miesiac;
}

}  // namespace

DoRozliczenia zablokujDoRozliczenia(const RowView& srodek, Miesiac miesiac) {
    DoRozliczenia doRozliczenia;
    doRozliczenia.aBlokady.push_back(FORCERECLOCK(srodek));
    for (const RowView& dokument : wierszeSrodka("DOKUMENT", srodek.text("NR_INWEN"), miesiac.nRok))
        if (!dokument.logical("ROZLICZ") && Miesiac::zDaty(dokument.date("DATA_DOK")) <= miesiac) {
            // The flag is tested again under the lock, because another user may have settled the
            // document since the first test. In that case the lock is not kept and goes at the end
            // of this pass.
            Lock blokada = FORCERECLOCK(dokument);
            if (!dokument.logical("ROZLICZ")) {
                doRozliczenia.aBlokady.push_back(std::move(blokada));
                doRozliczenia.aDokumenty.push_back(dokument.recordNumber());
            }
        }
    return doRozliczenia;
}

ZmianyZDokumentow rozliczDokumenty(const RowView& srodek, Miesiac miesiac, const Decimal& nWolnyLimit,
                                   const DoRozliczenia& doRozliczenia) {
    ZmianyZDokumentow zmiany;
    const std::string cDokumenty = yearFolder(miesiac.nRok) + "DOKUMENT";
    for (const int nRekord : doRozliczenia.aDokumenty) {
        const RowView dokument = openRecord(cDokumenty, nRekord);
        const std::string cRodzaj = dokument.text("DOKUMENT");
        // A waiting improvement keeps its flag unset and stays out of `aRozliczone`, so a later
        // write-off finds it again and an undo does not touch it.
        if (cRodzaj == DokumentSrodka::ulepszenie &&
            !uwzglednijUlepszenie(dokument, srodek, miesiac, nWolnyLimit, zmiany))
            continue;
        if (cRodzaj == DokumentSrodka::korekta) {
            zmiany.nZmianaUmorzenia += dokument.number("ZM_WUMORZ");
            zmiany.nZmianaOdpisu += dokument.number("ZM_WAMORT");
        }
        // From here on `WartoscPoczatkowaRozliczona` can count the document, provided no unsettled
        // one precedes it in its year.
        dokument.set("ROZLICZ", true);
        zmiany.aRozliczone.push_back(nRekord);
    }
    return zmiany;
}

void cofnijRozliczenie(const RowView& srodek, Miesiac miesiac, const ZmianyZDokumentow& zmiany) {
    if (zmiany.aRozliczone.empty())
        return;
    for (const RowView& dokument : wierszeSrodka("DOKUMENT", srodek.text("NR_INWEN"), miesiac.nRok))
        if (std::ranges::find(zmiany.aRozliczone, dokument.recordNumber()) != zmiany.aRozliczone.end())
            dokument.set("ROZLICZ", false);
}

}  // namespace vostrel
