/*
 * Recomputes the paid amounts of a document's entries from its payments. `aktualizujZaplacono`
 * takes the document's turn and calls `rozlozZaplaty`, which fills the entries one after another
 * and then puts any rest on the first. `udzialy` works out the same result without writing, so
 * that `zablokujZmieniane` can lock the entries about to change; the two calculations must be
 * altered together. The run over all years repeats `aktualizujZaplacono` for the entries of each
 * year's folder.
 */
#include "settlements/paid_amounts.hpp"

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/morwal/data_folders.hpp"
#include "platform/morwal/messages.hpp"
#include "platform/morwal/tables.hpp"
#include "platform/runtime/text.hpp"
#include "platform/tekra/network_section.hpp"
#include "platform/tekra/windows/activity_windows.hpp"
#include "settlements/payment_sums.hpp"
#include "settlements/row_value.hpp"
#include "settlements/settled_entries.hpp"

namespace vostrel::FunkcjeRozliczenia {
namespace {

constexpr const char* cPytanieOAktualizacje =
    "Zostaną zaktualizowane zapłaty dla wszystkich dokumentów zaksięgowanych i wprowadzonych do księgowania na "
    "podstawie wprowadzonych zapłat. Ta zmiana jest nieodwracalna i powinna być wykonywana tylko i wyłącznie w "
    "przypadku, gdy istnieją duże niezgodności w informacji o zapłaconych dokumentach.\r\n\r\n"
    "Zalecamy wykonanie kopii bezpieczeństwa.\r\n\r\n"
    "Czy jesteś pewien, że chcesz kontynuować?";

void aktualizujRok(int nRok) {
    // Points the data folder at the year for this scope, so that the tables below are opened
    // there.
    const ScopedValue katalog(KatalogDanych(), yearFolder(nRok));
    // A document with three entries is spread three times. That does no harm: each spreading
    // starts from the sum of the payments, not from the old paid amounts.
    for (const std::string_view cTabela : najpierwZaksiegowane)
        for (const RowView& wpis : OTWORZZBIOR(cTabela))
            if (!wpis.empty("NUMER_DOK"))
                aktualizujZaplacono(KluczRozrachunku::zWpisu(wpis, nRok));
}

void aktualizujWszystkieLata() {
    // Not `dostepneLata`, which lists a copy of a year's folder named by its date ("20240131") too, and answers
    // none for a root that cannot be listed, after which the run would report itself done.
    const std::vector<int> aLata = yearsUnderRoot(YearEntries::folders);
    const OknoOczekiwania okno("Trwa aktualizowanie wartości zapłaconych dokumentów...");
    std::for_each(aLata.rbegin(), aLata.rend(), aktualizujRok);
}

/// An entry's paid amount, and the one that the spreading of a sum gives it.
struct Udzial {
    // The table and the record number together find the entry again in the year's folder, once the
    // walk that read it is over.
    std::string_view cTabela;
    int nRekord;
    Decimal nZaplacono;
    Decimal nNowy;
};

/// What `rozlozZaplaty` would make of each entry, were the payments to sum to `nSuma`.
std::vector<Udzial> udzialy(const KluczRozrachunku& dokument, const Decimal& nSuma) {
    std::vector<Udzial> aUdzialy;
    Decimal nReszta = nSuma;
    // Walks one table at a time, because the callback is given a row and not the name of its
    // table. The order of tables must be that of `rozlozZaplaty`.
    for (const std::string_view cTabela : najpierwZaksiegowane)
        dlaRozliczanychWpisow(dokument, std::array{cTabela}, [&](const RowView& wpis) {
            // For entries worth 100 and 50, a sum of 120 gives shares of 100 and 20. A negative
            // value is taken whole: with nothing paid, entries of -50 and 100 get -50 and 50,
            // which still sum to 0.
            const Decimal nUdzial = std::min(nReszta, wartoscRozrachunkuWWalucie(wpis));
            aUdzialy.push_back({cTabela, wpis.recordNumber(), wpis.number("WARTOSC_Z"), nUdzial});
            nReszta -= nUdzial;
        });
    // With 170 paid for those entries of 100 and 50, the rest of 20 makes the first share 120.
    if (!nReszta.isZero() && !aUdzialy.empty())
        aUdzialy.front().nNowy += nReszta;
    return aUdzialy;
}

}  // namespace

void aktualizujZaplacono(const KluczRozrachunku& dokument) {
    // The database holds rows of any year; files have none where the firm has no year, and so neither does it.
    if (!hasYearFolder(dokument.nRok))
        return;
    const Lock kolej = kolejZaplat(dokument);
    rozlozZaplaty(dokument);
}

Lock kolejZaplat(const KluczRozrachunku& dokument) {
    // Trailing blanks are cut from the number and the name, so that a padded key and a trimmed one
    // of the same document lead to the same section and wait for each other.
    const std::string cNumer(withoutTrailingBlanks(dokument.cNumerDok));
    Lock kolej = SekcjaSieciowa::wejdz("Zapłaty " + std::to_string(dokument.nRok) + ' ' +
                                           std::string(withoutTrailingBlanks(dokument.cNazwaSkr)) + ' ' + cNumer + ' ' +
                                           dokument.dData.toString(),
                                       writePatience);
    // Going on without the turn would let two spreadings of the document mix, so a failed wait
    // ends in an error.
    if (!kolej)
        throw RuntimeError("the payments of the document " + cNumer +
                           " have been spread on another workstation for too long");
    return kolej;
}

std::vector<Lock> zablokujZmieniane(const KluczRozrachunku& dokument, const Decimal& nZmiana) {
    std::vector<Lock> aBlokady;
    if (!hasYearFolder(dokument.nRok))
        return aBlokady;
    // Entries locked so far. `emplace` reports a repeated one as not new, so an entry is locked
    // once, and the loop ends because another pass needs a newly locked entry.
    std::set<std::pair<std::string_view, int>> zablokowane;
    // A pass that finds none to lock has read every share under the locks of those that change.
    for (bool lNowe = true; lNowe;) {
        lNowe = false;
        // The payments are summed again on each pass, with `nZmiana` added for the change still to
        // come: 80 paid and a change of 20 plan the shares for 100.
        for (const Udzial& udzial : udzialy(dokument, zaplaconoZaDokumentWWalucie(dokument) + nZmiana))
            if (udzial.nZaplacono != udzial.nNowy && zablokowane.emplace(udzial.cTabela, udzial.nRekord).second) {
                aBlokady.push_back(
                    FORCERECLOCK(openRecord(yearFolder(dokument.nRok) + std::string(udzial.cTabela), udzial.nRekord)));
                lNowe = true;
            }
    }
    // The locks last as long as the caller keeps the vector.
    return aBlokady;
}

void rozlozZaplaty(const KluczRozrachunku& dokument) {
    if (!hasYearFolder(dokument.nRok))
        return;
    // The rest passes from entry to entry through this variable, so the walk must visit them in
    // the order of the tables.
    Decimal nReszta = zaplaconoZaDokumentWWalucie(dokument);
    dlaRozliczanychWpisow(dokument, najpierwZaksiegowane,
                          [&](const RowView& wpis) { nReszta = aktualizujZaplaconoDlaDokumentu(wpis, nReszta); });
    if (nReszta.isZero())
        return;
    // The first walk has already set each entry to its share, so the rest can be added on top.
    // `nadplataDlaDokumentu` answers 0, which makes the walk pass over the entries after the
    // first.
    dlaRozliczanychWpisow(dokument, najpierwZaksiegowane, [&](const RowView& wpis) {
        if (!nReszta.isZero())
            nReszta = nadplataDlaDokumentu(wpis, nReszta);
    });
}

void aktualizujZaplaconoWszystkichDokumentow() {
    if (!PYTANIE(cPytanieOAktualizacje))
        return;
    aktualizujWszystkieLata();
    POWIADOMIENIE("Zakończono aktualizowanie wartości zapłaconych w dokumentach na podstawie zapłat");
}

// Replaces the old paid amount instead of adding to it, and writes just when it differs. With
// `nKwota` 120 and a value of 100 it stores 100 and answers 20.
Decimal aktualizujZaplaconoDlaDokumentu(const RowView& wpis, const Decimal& nKwota) {
    const Decimal nUdzial = std::min(nKwota, wartoscRozrachunkuWWalucie(wpis));
    if (wpis.number("WARTOSC_Z") != nUdzial)
        wpis.set("WARTOSC_Z", nUdzial);
    return nKwota - nUdzial;
}

Decimal nadplataDlaDokumentu(const RowView& wpis, const Decimal& nKwota) {
    // Locked before the amount is read, since the new amount builds on the old one.
    const Lock blokada = FORCERECLOCK(wpis);
    wpis.set("WARTOSC_Z", wpis.number("WARTOSC_Z") + nKwota);
    return 0;
}

}  // namespace vostrel::FunkcjeRozliczenia
