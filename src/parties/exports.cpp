#include "library/publishing.hpp"
#include "parties/bank.hpp"
#include "parties/contractor.hpp"
#include "parties/contractor_source.hpp"
#include "parties/cooperating_person.hpp"
#include "parties/countries.hpp"
#include "parties/country_names.hpp"
#include "parties/country_tables.hpp"
#include "parties/derived_accounts.hpp"
#include "parties/iban.hpp"
#include "parties/nip.hpp"
#include "parties/pesel.hpp"
#include "parties/vehicle.hpp"
#include "parties/year_choice.hpp"
#include "parties/years.hpp"

namespace vostrel {
namespace {

void opublikujRachunek(ClassBuilder& c, RachunekZNip rachunek) {
    using Tekst = std::optional<std::string_view>;
    c.method("generuj", [rachunek](std::string_view cNip) { return rachunek.generuj(cNip); });
    c.method("pobierz", [rachunek](Tekst cZapisany, Tekst cNip) { return rachunek.pobierz(cZapisany, cNip); });
    c.method("doZapisu", [rachunek](Tekst cZapisany, Tekst cNip) { return rachunek.doZapisu(cZapisany, cNip); });
}

}  // namespace

VOSTREL_CLASS(NIP, "NIP", c) {
    using namespace NIP;
    c.method("normalizuj", normalizuj);
    c.method("crc", crc);
    c.method("klucz", klucz);
    c.method("tenSam", tenSam);
}

VOSTREL_CLASS(PESEL, "PESEL", c) {
    using namespace PESEL;
    c.method("normalizuj", normalizuj);
    c.method("data", data);
    c.method("plec", plec);
    c.method("crc", crc);
}

VOSTREL_CLASS(IBAN, "IBAN", c) {
    using namespace IBAN;
    c.method("calculateCRC", calculateCRC);
    c.method("mod", mod);
    c.method("format", format);
    c.method("unformat", unformat);
}

VOSTREL_CLASS(BANK, "Bank", c) {
    c.method("initClass", [] {});  // answers NIL; the table of banks is constant
    c.method("nazwa", Bank::nazwa);
}

VOSTREL_CLASS(MIKRORACHUNEK, "MikroRachunek", c) {
    opublikujRachunek(c, MikroRachunek);
}

VOSTREL_CLASS(NRS, "NRS", c) {
    opublikujRachunek(c, NRS);
}

VOSTREL_CLASS(POJAZD, "Pojazd", c) {
    c.method("rodzaj", Pojazd::rodzaj);
}

VOSTREL_CLASS(OSOBAWSPOLPRACUJACA, "OsobaWspolpracujaca", c) {
    using namespace OsobaWspolpracujaca;
    c.method("toOsobaWspolpracujaca", toOsobaWspolpracujaca);
    c.method("doliczDo", doliczDo);
}

VOSTREL_CLASS(KODKRAJU, "KodKraju", c) {
    using namespace KodKraju;
    c.variable("aKod", aKod);
    c.variable("aKraj", aKraj);
    c.method("initClass", initClass);
    c.method("ensureKraj", ensureKraj);
    c.method("dodajDoPolaZwijanego", dodajDoPolaZwijanego);
    c.method("kod", kod);
    c.method("kraj", kraj);
    c.method("wKraju", wKraju);
    c.method("kraju", kraju);
    c.method("pobierz", pobierz);
    c.method("uniaEuropejska", uniaEuropejska);
    c.method("Alpha3Nazwa", Alpha3Nazwa);
    c.method("NormalizujNazweKraju", NormalizujNazweKraju);
    c.method("toPolska", toPolska);
    c.method("parsujKraj", parsujKraj);
    c.method("znajdzKraj", znajdzKraj);
    c.method("prawdziwyKodKraju", prawdziwyKodKraju);
}

VOSTREL_CLASS(KRAJREKORD, "KrajRekord", c) {
    c.constructor<KrajRekord>();
    c.chained("init", &KrajRekord::init);
    c.variable("ALPHA3", &KrajRekord::ALPHA3);
    c.variable("KRAJ", &KrajRekord::KRAJ);
    c.variable("NAZWA", &KrajRekord::NAZWA);
    c.variable("EN", &KrajRekord::EN);
    c.method("inicjalizujRepozytorium", KrajRekord::inicjalizujRepozytorium);
}

VOSTREL_CLASS(DANEROCZNE, "DaneRoczne", c) {
    using namespace DaneRoczne;
    c.method("istnieje", istnieje);
    c.method("dostepneLata", dostepneLata);
    c.method("ostatniRok", ostatniRok);
    c.method("wybierzRok", wybierzRok);
    c.method("istniejaJakiekolwiekDane", istniejaJakiekolwiekDane);
    c.method("pobierzOstatniRok", pobierzOstatniRok);
    c.method("pobierzPierwszyRok", pobierzPierwszyRok);
}

VOSTREL_CLASS(KONTRAHENT, "Kontrahent", c) {
    using namespace Kontrahent;
    c.method("initClass", [] {});  // answers NIL
    c.method("czyIncydentalny", czyIncydentalny);
    c.method("czyAnonimowy", czyAnonimowy);
    c.method("czyBrak", czyBrak);
    c.method("wczytaj", wczytaj);
    c.method("zakoncz", zakoncz);

    c.method("NIPnazwaIAdres", NIPnazwaIAdres);
    c.method("nazwaIAdres", nazwaIAdres);
    c.method("nazwa", nazwa);
    c.method("iln", iln);
    c.method("dln", dln);
    c.method("nazwaPelna", nazwaPelna);
    c.method("nazwaMozliwieKrotka", nazwaMozliwieKrotka);
    c.method("adres", adres);
    c.method("ulica", ulica);
    c.method("kodIMiejscowosc", kodIMiejscowosc);
    c.method("kod", kod);
    c.method("miejscowosc", miejscowosc);
    c.method("kraj", kraj);
    c.method("identyfikatorWewnetrzny", identyfikatorWewnetrzny);
    c.method("nip", nip);
    c.method("nipBezKodu", nipBezKodu);
    c.method("nipKod", nipKod);
    c.method("powiazany", powiazany);
    c.method("pesel", pesel);
    c.method("usunHashe", [](std::optional<std::string_view> cTekst) { return cTekst ? usunHashe(*cTekst) : Value(); });
}

}  // namespace vostrel
