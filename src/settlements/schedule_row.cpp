/*
 * Turns an entry or a warehouse header into a schedule row, and adds up rows that fall together.
 * Both kinds pass through `zWiersza`, which reads the differing fields by a table of names and
 * takes the amounts from the value and balance functions. The two factories then set the year, the
 * type and one counter, so that a merged row still tells how many rows of each kind it holds.
 */
#include "settlements/schedule_row.hpp"

#include "accounting/entry_memos.hpp"
#include "library/defaults.hpp"
#include "platform/morwal/firm_storage.hpp"
#include "settlements/row_value.hpp"

namespace vostrel::FunkcjeRozliczenia {
namespace {

/// The fields that entries and headers name differently.
struct NazwyPol {
    std::string_view cNumer;
    std::string_view cData;
    std::string_view cFormaZaplaty;
    std::string_view cTermin;
    std::string_view cNotatki;
};

// The names follow the order of the members. All are plain text, so a swapped pair would compile
// and fill the wrong fields.
constexpr NazwyPol polaWpisu{"NUMER_DOK", "DATA", "FORMA_P", "TERMIN_P", "NOTATKI"};
constexpr NazwyPol polaNaglowka{"FAKTURA", "DATA_FAKT", "ZAPLATA", "TERMIN", "OPIS"};

Pozycja zWiersza(const RowView& wiersz, const NazwyPol& pola, const NaDzien& dzien) {
    Pozycja pozycja;
    pozycja.cNumer = wiersz.text(pola.cNumer);
    pozycja.cNazwaSkr = wiersz.text("NAZWA_SKR");
    pozycja.cNazwaPelna = wiersz.text("NAZWA_PEL");
    pozycja.cAdres = wiersz.text("ADRES");
    pozycja.cKod = wiersz.text("KOD");
    pozycja.cMiasto = wiersz.text("MIASTO");
    pozycja.cNipKod = wiersz.text("NIP_KOD");
    pozycja.cNip = wiersz.text("NIP");
    pozycja.dData = wiersz.date(pola.cData);
    pozycja.cFormaZaplaty = wiersz.text(pola.cFormaZaplaty);
    pozycja.dTermin = wiersz.date(pola.cTermin);

    pozycja.cNotatki = wiersz.text(pola.cNotatki);
    pozycja.nTypTransakcji = wiersz.number("TYP_FAKT");
    pozycja.cWaluta = wiersz.text("WALUTA");

    pozycja.nWartosc = wartoscRozrachunku(wiersz);
    pozycja.nVat = vatRozrachunku(wiersz);
    pozycja.nZaplacono = zaplacono(wiersz, false, dzien);
    pozycja.nWartoscWWalucie = wartoscRozrachunkuWWalucie(wiersz);
    pozycja.nZaplaconoWWalucie = zaplaconoWWalucie(wiersz);
    // Negative when overpaid: 200 with 250 paid gives -50.
    pozycja.nDoZaplatyWWalucie = pozycja.nWartoscWWalucie - pozycja.nZaplaconoWWalucie;
    return pozycja;
}

}  // namespace

Pozycja Pozycja::zWpisu(const RowView& wpis, std::string_view cTabela, const NaDzien& dzien) {
    Pozycja pozycja = zWiersza(wpis, polaWpisu, dzien);
    // The same year in which `zaplacono` looks for the payments when a day is given.
    pozycja.nRok = lubRokKsiegowy(dzien.nRok);
    // An entry's type comes from the entry itself, a header's from the schedule being built.
    pozycja.typ = typRozliczenia(wpis);
    // In the database the remarks would cost a query for each row.
    if (!XDLISSQLTABLE("DZIENNIK"))
        pozycja.cUwagi = FunkcjeKsiegowe::UWAGI(wpis);
    (cTabela == "WPISY" ? pozycja.nWprowadzonych : pozycja.nZaksiegowanych) = 1;
    return pozycja;
}

Pozycja Pozycja::zNaglowka(const RowView& naglowek, TypRozliczenia typTerminarza) {
    // With no day given, the paid amount is the one kept on the header.
    Pozycja pozycja = zWiersza(naglowek, polaNaglowka, {});
    pozycja.nRok = pozycja.dData.year();
    pozycja.typ = typTerminarza;
    pozycja.nMagazynowych = 1;
    return pozycja;
}

// Only amounts and counters are added; the other fields stay those of the row that came first. The
// amount left to pay remains the value less the paid: 100 - 30 and 50 - 0 make 150 - 30 = 120.
void Pozycja::dodajSumy(const Pozycja& inna) {
    nWartosc += inna.nWartosc;
    nVat += inna.nVat;
    nZaplacono += inna.nZaplacono;
    nWartoscWWalucie += inna.nWartoscWWalucie;
    nZaplaconoWWalucie += inna.nZaplaconoWWalucie;
    nDoZaplatyWWalucie += inna.nDoZaplatyWWalucie;
    nWprowadzonych += inna.nWprowadzonych;
    nZaksiegowanych += inna.nZaksiegowanych;
    nMagazynowych += inna.nMagazynowych;
}

}  // namespace vostrel::FunkcjeRozliczenia
