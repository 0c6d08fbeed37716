#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "settlements/row_balance.hpp"
#include "settlements/settled_entries.hpp"

namespace vostrel::FunkcjeRozliczenia {

/// What rows must have in common, exactly, to be one row of a schedule.
struct KluczPozycji {
    int nRok = 0;
    std::string cNumer;
    std::string cNazwaSkr;
    std::string cNazwaPelna;
    std::string cAdres;
    std::string cKod;
    std::string cMiasto;
    std::string cNipKod;
    std::string cNip;
    Date dData;
    std::string cFormaZaplaty;
    Date dTermin;

    bool operator==(const KluczPozycji&) const = default;
};

/// A row of a payment schedule.
struct Pozycja : KluczPozycji {
    // Of the first row that was merged.
    std::string cUwagi;
    std::string cNotatki;
    Decimal nTypTransakcji;
    TypRozliczenia typ = TypRozliczenia::brak;
    std::string cWaluta;

    // Sums. Those in the document's currency are the present ones, also in a schedule for a past day.
    Decimal nWartosc;
    Decimal nVat;
    Decimal nZaplacono;
    Decimal nWartoscWWalucie;
    Decimal nZaplaconoWWalucie;
    Decimal nDoZaplatyWWalucie;
    int nWprowadzonych = 0;
    int nZaksiegowanych = 0;
    int nMagazynowych = 0;

    static constexpr std::tuple asArray{&Pozycja::nRok,
                                        &Pozycja::cNumer,
                                        &Pozycja::cNazwaSkr,
                                        &Pozycja::cNazwaPelna,
                                        &Pozycja::cAdres,
                                        &Pozycja::cKod,
                                        &Pozycja::cMiasto,
                                        &Pozycja::cNipKod,
                                        &Pozycja::cNip,
                                        &Pozycja::dData,
                                        &Pozycja::nWartosc,
                                        &Pozycja::nVat,
                                        &Pozycja::cFormaZaplaty,
                                        &Pozycja::dTermin,
                                        &Pozycja::nZaplacono,
                                        &Pozycja::cUwagi,
                                        &Pozycja::cNotatki,
                                        &Pozycja::nTypTransakcji,
                                        &Pozycja::typ,
                                        &Pozycja::cWaluta,
                                        &Pozycja::nWartoscWWalucie,
                                        &Pozycja::nZaplaconoWWalucie,
                                        &Pozycja::nDoZaplatyWWalucie,
                                        &Pozycja::nWprowadzonych,
                                        &Pozycja::nZaksiegowanych,
                                        &Pozycja::nMagazynowych};

    /// Of an entry of that table and of the year that `dzien` names.
    static Pozycja zWpisu(const RowView& wpis, std::string_view cTabela, const NaDzien& dzien);
    /// Of a warehouse document's header.
    static Pozycja zNaglowka(const RowView& naglowek, TypRozliczenia typTerminarza);

    void dodajSumy(const Pozycja& inna);
};

}  // namespace vostrel::FunkcjeRozliczenia
