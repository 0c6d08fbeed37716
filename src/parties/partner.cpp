/*
 * Copies a partner's row into the object, which keeps no link to the row afterwards. The account
 * numbers alone are not plain copies: numerRachunku works them out.
 */
#include "parties/partner.hpp"

#include "parties/derived_accounts.hpp"
#include "parties/iban.hpp"

namespace vostrel {
namespace {

// A stored number wins over one derived from the row's NIP. With neither a stored number nor a
// ten-character NIP, generuj gives an empty text and format leaves it empty.
std::string numerRachunku(const RachunekZNip& rachunek, const RowView& wspolnik) {
    return IBAN::format(rachunek.pobierz(wspolnik, wspolnik.optionalText(rachunek.cPole), wspolnik.text("NIP")));
}

}  // namespace

// Assigns every member, so nothing of an earlier row remains when an object is loaded again.
void Wspolnik::wczytaj(const RowView& wspolnik) {
    imie = wspolnik.text("IMIE");
    nazwisko = wspolnik.text("NAZWISKO");
    dataUrodzenia = wspolnik.date("DATAURODZE");
    kodTytuluUbezpieczen = wspolnik.text("KOD_T_UB");
    nip = wspolnik.text("NIP");
    pesel = wspolnik.text("PESEL");
    zusPesel = wspolnik.text("Z_PESEL");
    zusTypIdentyfikatora = wspolnik.integer("Z_RDOK");
    zusIdentyfikator = wspolnik.text("Z_DOKUMENT");
    urzadSkarbowy = wspolnik.text("URZADSKARB");
    ulica = wspolnik.text("ULICA");
    nrDomu = wspolnik.text("NRDOMU");
    nrLokalu = wspolnik.text("NRLOKALU");
    kod = wspolnik.text("KOD");
    miejscowosc = wspolnik.text("MIEJSCOWOS");
    lUlgaDlaPracujacychSeniorow = wspolnik.logical("ULGA_PEME");
    lUlgaDlaRodzin4plus = wspolnik.logical("ULGA_R4P");
    lUlgaNaPowrot = wspolnik.logical("ULGA_POW");
    mikroRachunek = numerRachunku(MikroRachunek, wspolnik);
    numerRachunkuSkladkowego = numerRachunku(NRS, wspolnik);
    podOkres = wspolnik.integer("POD_OKRES");
}

}  // namespace vostrel
