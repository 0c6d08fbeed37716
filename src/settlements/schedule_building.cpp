#include "settlements/schedule_building.hpp"

#include <functional>
#include <utility>

#include "library/document_symbols.hpp"
#include "platform/runtime/text.hpp"
#include "platform/tekra/record_enumerator.hpp"
#include "settlements/schedule.hpp"
#include "settlements/schedule_scope.hpp"

namespace vostrel::FunkcjeRozliczenia {
namespace {

// The orders by the contractor's short name.
constexpr int porzadekWpisow = 2;
constexpr int porzadekNaglowkow = 10;

/// The schedule that is asked for.
struct Zadanie {
    TypRozliczenia typ;
    GrupaSymboli symbole;  ///< of its warehouse invoices
    std::string_view cNazwaSkr;
    NaDzien dzien;
    std::optional<std::string_view> cRodzaj;

    bool naleznosci() const { return typ == TypRozliczenia::naleznosc; }
};

/// Visits the contractor's rows of the schedule's years, each as the current row and with its year.
/// `cWarunek` only spares the database sending rows that will not be listed. It must take NULL for 0, as the rules do.
void przejrzyj(const Zadanie& zadanie, std::string_view cTabela, int nPorzadek, const std::string& cWarunek,
               const std::function<void(const RowView&, int)>& odwiedz) {
    constexpr int nGrudzien = 12;
    const Date dDzien = dzienTerminarza(zadanie.dzien);
    const bool lWszyscy = isBlank(zadanie.cNazwaSkr);

    EnumeratorRekordow oWiersze(cTabela, lWszyscy ? std::nullopt : std::optional(nPorzadek));
    oWiersze.odRoku = pierwszyRokTerminarza(dDzien.year());
    // A sale of December may already be booked in the next year.
    oWiersze.doRoku = dDzien.year() + (zadanie.naleznosci() && dDzien.month() == nGrudzien ? 1 : 0);
    if (!lWszyscy)
        oWiersze.seek = zadanie.cNazwaSkr;
    oWiersze.sql =
        XQLPARSE("SELECT * FROM [" + std::string(cTabela) + "] WHERE " + (lWszyscy ? "" : "NAZWA_SKR={1} AND ") +
                     cWarunek + " AND ROK>={2} AND ROK<={3} ORDER BY [ID]",
                 zadanie.cNazwaSkr, oWiersze.odRoku, oWiersze.doRoku);

    for (oWiersze.Otworz(); oWiersze.Nastepny();)
        if (lWszyscy || oWiersze.row().text("NAZWA_SKR") == zadanie.cNazwaSkr)
            odwiedz(oWiersze.row(), oWiersze.Rok());
}

bool otwartyWpis(const Zadanie& zadanie, const RowView& wpis, const NaDzien& dzien) {
    if (!dzien.obecnie() && wpis.date("DATA") > dzien.dDoDnia)
        return false;
    return zadanie.naleznosci() ? uwzglednijWTerminarzuNaleznosci(wpis, dzien, zadanie.cRodzaj)
                                : uwzglednijWTerminarzuZobowiazan(wpis, dzien);
}

void dodajWpisy(Terminarz& terminarz, const Zadanie& zadanie, std::string_view cTabela) {
    // What is paid by now may have been open on a past day.
    const std::string cWarunek = zadanie.dzien.obecnie()
                                     ? "ROZL_TYP!=0 AND (COALESCE(WARTOSC_R, 0)!=WARTOSC_Z OR COALESCE(WARTOSC_Z, 0)=0)"
                                     : "ROZL_TYP!=0";
    przejrzyj(zadanie, cTabela, porzadekWpisow, cWarunek, [&](const RowView& wpis, int nRok) {
        if (const NaDzien dzien{zadanie.dzien.dDoDnia, nRok}; otwartyWpis(zadanie, wpis, dzien))
            terminarz.dodajDoTerminarza(Pozycja::zWpisu(wpis, cTabela, dzien));
    });
}

bool otwartaFaktura(const Zadanie& zadanie, const RowView& naglowek) {
    return zadanie.symbole.zawiera(naglowek.text("SYMBOL")) && naglowek.empty("STAN") && !naglowek.empty("FAKTURA") &&
           nieRozliczony(naglowek) && !pominNiewymagalna(naglowek.date("TERMIN"), zadanie.dzien, zadanie.cRodzaj);
}

void dodajFaktury(Terminarz& terminarz, const Zadanie& zadanie) {
    const std::string cWarunek =
        "SYMBOL IN " + zadanie.symbole.listaSql() +
        " AND FAKTURA!='' AND COALESCE(STAN, 0)=0 AND COALESCE(WARTOSC_Z, 0)!=COALESCE(WARTOSC_F, 0)";
    przejrzyj(zadanie, "OBROTYD", porzadekNaglowkow, cWarunek, [&](const RowView& naglowek, int /*nRok*/) {
        if (otwartaFaktura(zadanie, naglowek))
            terminarz.dodajDoTerminarza(Pozycja::zNaglowka(naglowek, zadanie.typ));
    });
}

Array przygotuj(const Zadanie& zadanie) {
    Terminarz terminarz;
    for (const std::string_view cTabela : najpierwZaksiegowane)
        dodajWpisy(terminarz, zadanie, cTabela);
    terminarz.usunZerowe();

    // A warehouse invoice has no dated payments, so its past is not known.
    if (zadanie.dzien.obecnie()) {
        dodajFaktury(terminarz, zadanie);
        terminarz.usunZerowe();
    }
    return std::move(terminarz).oddaj();
}

}  // namespace

Array przygotujTerminarzZobowiazanWPamieci(std::optional<std::string_view> cNazwaSkr, std::optional<Date> dDoDnia) {
    return przygotuj({TypRozliczenia::zobowiazanie, Symbole::fakturZakupu, cNazwaSkr.value_or(""), {dDoDnia, {}}, {}});
}

Array przygotujTerminarzNaleznosciWPamieci(std::optional<std::string_view> cNazwaSkr, std::optional<Date> dDoDnia,
                                           std::optional<std::string_view> cRodzaj) {
    return przygotuj(
        {TypRozliczenia::naleznosc, Symbole::fakturSprzedazy, cNazwaSkr.value_or(""), {dDoDnia, {}}, cRodzaj});
}

}  // namespace vostrel::FunkcjeRozliczenia
