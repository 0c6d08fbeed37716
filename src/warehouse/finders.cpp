/*
 * Runs a search for a warehouse document or for goods and decides by the number of rows what the
 * user sees: a message, the row itself, or a choice window. Both searches go through
 * `pokazLubWybierz` and supply their own way of showing one row. A found row travels as a table
 * and a record number, and is opened again just to fill the cells of the choice window.
 */
#include "warehouse/finders.hpp"

#include "accounting/document_finder.hpp"
#include "library/list_window.hpp"
#include "platform/application/main_window.hpp"
#include "platform/application/variables.hpp"
#include "platform/morwal/messages.hpp"
#include "platform/runtime/text.hpp"
#include "platform/tekra/windows/choice_window.hpp"
#include "warehouse/document_search.hpp"
#include "warehouse/goods_search.hpp"
#include "warehouse/printable_numbers.hpp"

namespace vostrel {
namespace {

using Znalezione = std::vector<ZnalezionyWiersz>;

// `pokaz` is a `std::function` because the goods search passes a lambda that captures the
// warehouse; `wybierz` needs no state and stays a plain pointer.
bool pokazLubWybierz(const Znalezione& aWiersze, const std::string& cGdyBrak,
                     const std::function<void(const ZnalezionyWiersz&)>& pokaz, void (*wybierz)(const Znalezione&)) {
    if (aWiersze.empty())
        NIEPOWODZENIE(cGdyBrak);
    else if (aWiersze.size() == 1)
        pokaz(aWiersze.front());
    else
        wybierz(aWiersze);
    // True also when a choice window was opened, whether or not the user goes on to pick a row.
    return !aWiersze.empty();
}

/// The cells of each row.
Array lista(const Znalezione& aWiersze, Array (*komorki)(const RowView&)) {
    Array aLista;
    for (const ZnalezionyWiersz& wiersz : aWiersze)
        aLista.add(komorki(*wiersz.otworz()));
    return aLista;
}

// The window counts positions from 1 and the vector from 0, so position 1 is element 0. Position 0
// or one past the end makes `at` throw.
const ZnalezionyWiersz& naPozycji(const Znalezione& aWiersze, int nPozycja) {
    return aWiersze.at(static_cast<std::size_t>(nPozycja - 1));
}

}  // namespace

namespace WyszukajDokumentMagazynowy {
namespace {

Array komorki(const RowView& naglowek) {
    return {naglowek.text("NAZWA_SKR"), FunkcjeMagazynu::numerDokumentu(naglowek), naglowek.text("FAKTURA"),
            naglowek.date("DATA_FAKT"), naglowek.number("WARTOSC_F")};
}

}  // namespace

bool wyszukaj(const RowView& wpis) {
    return pokazLubWybierz(FunkcjeMagazynu::wyszukajDokumentMagazynowy(wpis.text("NUMER_DOK")),
                           "Nie można odnaleźć powiązanego dokumentu magazynowego.", WyszukajDokument::pokaz, wybierz);
}

// The callback owns a copy of the rows, since it runs after this function has returned. The
// columns must stay in the order of the cells from `komorki`.
void wybierz(const Znalezione& aDokumenty) {
    showChoice({.title = "Wybierz dokument magazynowy",
                .columns = {{"Kontrahent", 25, "C"},
                            {"Numer\rdokumentu", 8, "C"},
                            {"Numer\rfaktury", 30, "C"},
                            {"Data\rfaktury", 10, "D"},
                            {"Wartość faktury", 13, "N"}},
                .stretchedColumn = 2,
                .rows = lista(aDokumenty, komorki),
                .onChosen = [aDokumenty](int nPozycja) { WyszukajDokument::pokaz(naPozycji(aDokumenty, nPozycja)); }});
}

}  // namespace WyszukajDokumentMagazynowy

namespace WyszukajTowar {
namespace {

// The warehouse must stay the first cell, because `wybierz` reads it back from there.
Array komorki(const RowView& towar) {
    return {towar.text("MAGAZYN"), towar.text("INDEX"), towar.text("NAZWA")};
}

// Code, name and type are replaced together, so that they describe one warehouse. An unknown
// warehouse leaves all three as they were.
void przejdzDoMagazynu(std::string_view cMagazyn) {
    if (sameText(cMagazyn, cDomyslnyMagazyn()))
        return;
    if (Query magazyn = XQL("FROM MAGAZYN WHERE MAGAZYN={1}", cMagazyn)) {
        cDomyslnyMagazyn() = magazyn->text("MAGAZYN");
        cDomyslnyMagazynNazwa() = magazyn->trimmed("OPIS");
        nDomyslnyMagazynTyp() = magazyn->integer("TYP");
        magazyn.close();
        GOkno().Aktualizuj();
    }
}

// The warehouse is switched before the list opens. A row from a table other than `TOWAR` switches
// the warehouse but opens nothing.
void pokaz(std::string_view cMagazyn, const ZnalezionyWiersz& towar) {
    const KeptArea obszar;
    przejdzDoMagazynu(cMagazyn);
    if (towar.cTabela == "TOWAR")
        pokazWOknie("KartotekaTowarow", towar.nRekord);
}

}  // namespace

bool wyszukaj(std::string_view cMagazyn, std::string_view cIndeks) {
    // Capturing by reference is enough here, as the lambda is called before `wyszukaj` returns or
    // not at all.
    const auto pokazWMagazynie = [&](const ZnalezionyWiersz& towar) { pokaz(cMagazyn, towar); };
    return pokazLubWybierz(FunkcjeMagazynu::wyszukajTowar({std::string(cMagazyn), std::string(cIndeks)}),
                           "Nie można odnaleźć powiązanego towaru.", pokazWMagazynie, wybierz);
}

void wybierz(const Znalezione& aTowary) {
    const Array aLista = lista(aTowary, komorki);
    // Rows and cells are captured by value to outlive this call. `aLista` counts from 1 and takes
    // the position unchanged, while `naPozycji` subtracts one.
    const auto pokazWybrany = [aTowary, aLista](int nPozycja) {
        const std::string& cMagazyn = aLista.at(nPozycja).array().at(1).text();
        pokaz(cMagazyn, naPozycji(aTowary, nPozycja));
    };
    showChoice({.title = "Wybierz towar lub usługę",
                .columns = {{"Magazyn", 3, "C"}, {"Indeks", 25, "C"}, {"Nazwa", 30, "C"}},
                .stretchedColumn = 3,
                .rows = aLista,
                .onChosen = pokazWybrany});
}

}  // namespace WyszukajTowar
}  // namespace vostrel
