/*
 * Sets the state of warehouse headers from posted back to 0 after their accounting entry is
 * deleted, once the user agrees. One document, or all those of a deletion in a series, are settled
 * by a question and marked through headers that are already open. Several documents outside a
 * series go to a list window, whose callback reaches the rows later through their stored places.
 * Both paths report through zglosOznaczone, which stays silent in a series.
 */
#include "accounting/unposting.hpp"

#include <cstddef>

#include "accounting/deletion_questions.hpp"
#include "platform/morwal/messages.hpp"
#include "platform/morwal/numbers.hpp"
#include "platform/runtime/text.hpp"
#include "platform/tekra/windows/choice_window.hpp"

namespace vostrel::FunkcjeKsiegowe {
namespace {

constexpr int stanZaksiegowany = 1;
constexpr const char* cZadenNieOznaczony = "Żaden dokument magazynowy nie został oznaczony jako niezaksięgowany";

std::string ileOznaczono(std::size_t nIle) {
    if (nIle > 1)
        return "Zostały oznaczone jako niezaksięgowane " + STRTRIM(nIle) + " dokumenty magazynowe";
    return nIle == 1 ? "Został oznaczony jako niezaksięgowany jeden dokument magazynowy" : cZadenNieOznaczony;
}

std::string tekstOdmowy() {
    std::string cTekst = "Dokument księgowy został usunięty. ";
    return cTekst.append(cZadenNieOznaczony);
}

// Needs at least one document, as front() of an empty vector is undefined. The first one is
// described in full, dated by its invoice or, if that date is empty, by the document itself.
std::string tekstPytania(const std::vector<DokumentMagazynowyWpisu>& aDokumenty) {
    const OpisDokumentu& pierwszy = aDokumenty.front().opis;
    const Date dData = pierwszy.dDataFaktury.empty() ? pierwszy.dDataDokumentu : pierwszy.dDataFaktury;
    return "Czy chcesz oznaczyć dokument magazynowy jako niezaksięgowany " + trim(pierwszy.cNumer) + " z dnia " +
           dData.toString() + " na kwotę " + STRTRIM(pierwszy.nWartosc) + " dla " + trim(pierwszy.cNazwaSkr) +
           (aDokumenty.size() > 1 ? " i inne (łącznie: " + STRTRIM(aDokumenty.size()) : "") + '?';
}

// Changes a header only from state 1, so other states survive and a second call does nothing.
void oznacz(const RowView& naglowek) {
    if (naglowek.number("STAN") == stanZaksiegowany)
        naglowek.set("STAN", 0);
}

void zglosOznaczone(std::size_t nIle, std::optional<bool> lWieleDokumentow) {
    // A flag that is left out counts as a single deletion, so the notice appears.
    if (!lWieleDokumentow.value_or(false))
        POWIADOMIENIE("Dokument księgowy został usunięty.\r\n" + ileOznaczono(nIle) + '.');
}

// The callback may run after this function has returned. It therefore captures its own copy of the
// found places, and not aDokumenty, which is a reference to the caller's vector.
void pokazOknoPotwierdzenia(const std::vector<DokumentMagazynowyWpisu>& aDokumenty) {
    std::vector<ZnalezionyWiersz> aZnalezione;
    Array aOpisy;
    for (const DokumentMagazynowyWpisu& dokument : aDokumenty) {
        aZnalezione.push_back(dokument.znaleziony);
        // The window's columns stand in the order of OpisDokumentu::asArray, so a change to one
        // needs the same change to the other.
        aOpisy.add(toValue(dokument.opis));
    }
    // The number of the chosen row is ignored: choosing marks all the listed documents, not just
    // the highlighted one.
    showChoice({
        .title = "Potwierdź oznaczenie dokumentów magazynowych jako niezaksięgowanych",
        .columns = {{"Numer dokumentu", 8, "N"},
                    {"Kontrahent", 25, "C"},
                    {"Data faktury/\rparagonu", 10, "D"},
                    {"Data\rdokumentu", 10, "D"},
                    {"Wartość", 13, "N"}},
        .stretchedColumn = 2,
        .rows = aOpisy,
        .withHelp = false,
        .onChosen = [aZnalezione](int /*nWiersz*/) { oznaczDokumentMagazynowyJakoNiezaksiegowany(aZnalezione); },
        .onCancelled = [] { POWIADOMIENIE(tekstOdmowy() + '.'); },
    });
}

}  // namespace

// The list must not be empty, because the question is worded from its first document.
void potwierdzZmianeStanuZaksiegowaniaDokumentuMagazynowego(const std::vector<DokumentMagazynowyWpisu>& aDokumenty,
                                                            bool lWieleDokumentow) {
    // In a series even several documents skip the window and go to zapytaj, which is given the
    // flag.
    if (!lWieleDokumentow && aDokumenty.size() > 1) {
        pokazOknoPotwierdzenia(aDokumenty);
    } else if (zapytaj(PytanieKaskady::oDokumentMagazynowy, tekstPytania(aDokumenty), lWieleDokumentow)) {
        for (const DokumentMagazynowyWpisu& dokument : aDokumenty) {
            // Another workstation may have written the header while the user was asked.
            XQLDBGOTO(dokument.naglowek, dokument.znaleziony.nRekord);
            oznacz(dokument.naglowek);
        }
        zglosOznaczone(aDokumenty.size(), lWieleDokumentow);
    } else if (!lWieleDokumentow) {
        // A refusal is reported for a single deletion only; in a series it passes without a
        // notice.
        POWIADOMIENIE(tekstOdmowy());
    }
}

void oznaczDokumentMagazynowyJakoNiezaksiegowany(const std::vector<ZnalezionyWiersz>& aDokumenty,
                                                 std::optional<bool> lWieleDokumentow) {
    // Each header is reached from its stored place at this point, so the caller need not keep any
    // open.
    for (const ZnalezionyWiersz& dokument : aDokumenty)
        oznacz(dokument.wiersz());
    zglosOznaczone(aDokumenty.size(), lWieleDokumentow);
}

}  // namespace vostrel::FunkcjeKsiegowe
