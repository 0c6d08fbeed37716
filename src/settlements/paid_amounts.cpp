#include "settlements/paid_amounts.hpp"

#include <algorithm>
#include <vector>

#include "platform/morwal/data_folders.hpp"
#include "platform/morwal/messages.hpp"
#include "platform/morwal/tables.hpp"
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
    const ScopedValue katalog(KatalogDanych(), yearFolder(nRok));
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

}  // namespace

void aktualizujZaplacono(const KluczRozrachunku& dokument) {
    // The database holds rows of any year; files have none where the firm has no year, and so neither does it.
    if (!hasYearFolder(dokument.nRok))
        return;
    Decimal nReszta = zaplaconoZaDokumentWWalucie(dokument);
    dlaRozliczanychWpisow(dokument, najpierwZaksiegowane,
                          [&](const RowView& wpis) { nReszta = aktualizujZaplaconoDlaDokumentu(wpis, nReszta); });
    if (nReszta.isZero())
        return;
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

Decimal aktualizujZaplaconoDlaDokumentu(const RowView& wpis, const Decimal& nKwota) {
    const Decimal nUdzial = std::min(nKwota, wartoscRozrachunkuWWalucie(wpis));
    if (wpis.number("WARTOSC_Z") != nUdzial)
        wpis.set("WARTOSC_Z", nUdzial);
    return nKwota - nUdzial;
}

Decimal nadplataDlaDokumentu(const RowView& wpis, const Decimal& nKwota) {
    const Lock blokada = FORCERECLOCK(wpis);
    wpis.set("WARTOSC_Z", wpis.number("WARTOSC_Z") + nKwota);
    return 0;
}

}  // namespace vostrel::FunkcjeRozliczenia
