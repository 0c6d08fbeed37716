/*
 * Publishes the party classes to the host, binding each quoted name to a C++ function, a member or
 * a small adapter. A call comes in by its published name, an adapter adds the host's current
 * record where the function needs a row, and the function behind it does the work. The adapters
 * here ask for currentRow() when a call arrives, so the same method can answer differently once
 * the host has moved to another record. Host code depends on the quoted names, so changing one
 * breaks its callers, while the C++ name behind it can change freely.
 */
#include "library/defaults.hpp"
#include "library/publishing.hpp"
#include "parties/addresses.hpp"
#include "parties/bank.hpp"
#include "parties/contractor.hpp"
#include "parties/contractor_copy.hpp"
#include "parties/contractor_record.hpp"
#include "parties/contractor_rename.hpp"
#include "parties/contractor_search.hpp"
#include "parties/contractor_source.hpp"
#include "parties/contractor_vat.hpp"
#include "parties/cooperating_person.hpp"
#include "parties/countries.hpp"
#include "parties/country_names.hpp"
#include "parties/country_tables.hpp"
#include "parties/derived_accounts.hpp"
#include "parties/document_parties.hpp"
#include "parties/iban.hpp"
#include "parties/nip.hpp"
#include "parties/partner.hpp"
#include "parties/pesel.hpp"
#include "parties/short_names.hpp"
#include "parties/vehicle.hpp"
#include "parties/year_choice.hpp"
#include "parties/years.hpp"

namespace vostrel {
namespace {

using Tekst = std::optional<std::string_view>;

// The account comes by value and the lambdas keep their own copies, so the published methods do
// not depend on the caller's object. A copy holds just two string views, though: the text behind
// them has to outlive the published class, as the string literals of MikroRachunek and NRS do.
void opublikujRachunek(ClassBuilder& c, RachunekZNip rachunek) {
    // This one reads no record, so the NIP has to be given.
    c.method("generuj", [rachunek](std::string_view cNip) { return rachunek.generuj(cNip); });
    // An argument that the host leaves out arrives as an empty optional and is looked up in the
    // current record: the stored number under the account's own field, the tax number under NIP.
    c.method("pobierz",
             [rachunek](Tekst cZapisany, Tekst cNip) { return rachunek.pobierz(currentRow(), cZapisany, cNip); });
    c.method("doZapisu",
             [rachunek](Tekst cZapisany, Tekst cNip) { return rachunek.doZapisu(currentRow(), cZapisany, cNip); });
}

/// A contractor getter as the host asks it: of the contractor that it names, else of its current record's.
auto naBiezacymRekordzie(const Kontrahent::Cecha& cecha) {
    // The closure holds a reference to the getter, not a copy, so what is passed in must outlive
    // the published method; a temporary would leave it dangling. currentRow() stands inside the
    // lambda because the record is wanted as it is at the call, not as it was at publishing.
    return [&cecha](const Kontrahent::Zapytanie& zapytanie) { return cecha(currentRow(), zapytanie); };
}

/// The host's short name, else its current record's.
std::string nazwaSkroconaLubZRekordu(Tekst cNazwaSkr) {
    // Serves the functions that take a plain short name and no row.
    return lubPole(cNazwaSkr, currentRow(), "NAZWA_SKR");
}

}  // namespace

VOSTREL_CLASS(NIP, "NIP", c) {
    using namespace NIP;
    c.method("normalizuj", normalizuj);
    // Works on the text as given, so a host that holds a number with separators calls normalizuj
    // first: with them the length is no longer ten and the answer is false.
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
    // Recomputes and does not verify: check digits already in the number are dropped. To verify a
    // number, compare the result with its unformatted text.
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
    // Differs from MikroRachunek only in the digits before the NIP and in the field of the stored
    // number, NRS instead of MIKRO_R.
    opublikujRachunek(c, NRS);
}

VOSTREL_CLASS(POJAZD, "Pojazd", c) {
    // Only a NIL argument falls back on the RODZAJ of the current record; any other value is
    // passed on unchanged.
    c.method("rodzaj", [](const Value& xRodzaj) {
        return Pojazd::rodzaj(xRodzaj.isNil() ? currentRow().value("RODZAJ") : xRodzaj);
    });
}

VOSTREL_CLASS(OSOBAWSPOLPRACUJACA, "OsobaWspolpracujaca", c) {
    using namespace OsobaWspolpracujaca;
    c.method("toOsobaWspolpracujaca",
             [](Tekst cKodTytulu) { return toOsobaWspolpracujaca(lubPole(cKodTytulu, currentRow(), "KOD_T_UB")); });
    // The first PESEL must come from the host. Only the second argument may be left out, and
    // WSP_PESEL of the current record then stands in for it.
    c.method("doliczDo", [](std::string_view cPesel, Tekst cWskazany) {
        return doliczDo(cPesel, lubPole(cWskazany, currentRow(), "WSP_PESEL"));
    });
}

VOSTREL_CLASS(KODKRAJU, "KodKraju", c) {
    using namespace KodKraju;
    // The accessor function is handed over, not a table's contents, so the host and the C++ code
    // work on the same table.
    c.variable("aKod", aKod);
    c.variable("aKraj", aKraj);
    // Drops what the host has put in either table: aKod gets its built-in rows back, and aKraj
    // stays without a value until it is loaded again.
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
    // A class method among instance members: it gives the whole list, the one that ensureKraj puts
    // in aKraj when that has no record.
    c.method("inicjalizujRepozytorium", KrajRekord::inicjalizujRepozytorium);
}

VOSTREL_CLASS(DANEROCZNE, "DaneRoczne", c) {
    using namespace DaneRoczne;
    // The functions of this class are bound without an adapter, so nothing is filled in from the
    // current record on the way.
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

    // The host passes only its query; the adapter puts the current record in front of it.
    c.method("NIPnazwaIAdres", naBiezacymRekordzie(NIPnazwaIAdres));
    c.method("nazwaIAdres", naBiezacymRekordzie(nazwaIAdres));
    c.method("nazwa", naBiezacymRekordzie(nazwa));
    c.method("iln", naBiezacymRekordzie(iln));
    c.method("dln", naBiezacymRekordzie(dln));
    c.method("nazwaPelna", naBiezacymRekordzie(nazwaPelna));
    c.method("nazwaMozliwieKrotka", naBiezacymRekordzie(nazwaMozliwieKrotka));
    c.method("adres", naBiezacymRekordzie(adres));
    c.method("ulica", naBiezacymRekordzie(ulica));
    c.method("kodIMiejscowosc", naBiezacymRekordzie(kodIMiejscowosc));
    c.method("kod", naBiezacymRekordzie(kod));
    c.method("miejscowosc", naBiezacymRekordzie(miejscowosc));
    c.method("kraj", naBiezacymRekordzie(kraj));
    c.method("identyfikatorWewnetrzny", naBiezacymRekordzie(identyfikatorWewnetrzny));
    c.method("nip", naBiezacymRekordzie(nip));
    c.method("nipBezKodu", naBiezacymRekordzie(nipBezKodu));
    c.method("nipKod", naBiezacymRekordzie(nipKod));
    c.method("powiazany", naBiezacymRekordzie(powiazany));
    c.method("pesel", naBiezacymRekordzie(pesel));
    // usunHashe gets a text, so an argument that is left out is answered here with a default Value
    // and never reaches it.
    c.method("usunHashe", [](std::optional<std::string_view> cTekst) { return cTekst ? usunHashe(*cTekst) : Value(); });

    c.method("wstawDane", naBiezacymRekordzie(wstawDane));
    c.method("pusteDane", pusteDane);
    c.method("kopiuj", naBiezacymRekordzie(kopiuj));
    c.method("wklej", naBiezacymRekordzie(wklej));
    c.method("tabele", tabele);
    c.method("tabeleTylkoNazwaSkr", tabeleTylkoNazwaSkr);
    c.method("tabeleNieTylkoNazwaSkr", tabeleNieTylkoNazwaSkr);
    c.method("zmienNaSpecjalnego", zmienNaSpecjalnego);
    c.method("odczytaj", naBiezacymRekordzie(odczytaj));
    c.method("znajdz", znajdz);
    c.method("zbudujAdres", zbudujAdres);
    c.method("parsujAdres", parsujAdres);
    c.method("uproscNazweSkrocona", uproscNazweSkrocona);
    // The two VAT functions take a short name instead of a row, so the fallback to NAZWA_SKR is
    // settled before the call.
    c.method("czySprawdzacCzyCzynnyPodatnikVAT",
             [](Tekst cNazwaSkr) { return czySprawdzacCzyCzynnyPodatnikVAT(nazwaSkroconaLubZRekordu(cNazwaSkr)); });
    // The flag is passed on as an optional, so grupaVAT can tell one that was left out from false.
    c.method("grupaVAT", [](Tekst cNazwaSkr, std::optional<bool> lWyczysc) {
        return grupaVAT(nazwaSkroconaLubZRekordu(cNazwaSkr), lWyczysc);
    });
    // A blank contractor adds no rows. Rows already there are not looked at, so calling this twice
    // for one document appends its parties twice.
    c.chained("wstawPodmiotyDoDokumentuMagazynowego", naBiezacymRekordzie(wstawPodmiotyDoDokumentuMagazynowego));

    c.constructor<Rekord>();
    c.chained("init", &Rekord::init);
    // The names of these variables are also class methods above. As a method the name asks about a
    // contractor; as a variable it is a field of one Rekord object.
    c.variable("nazwa", &Rekord::nazwa);
    c.variable("adres", &Rekord::adres);
    c.variable("kod", &Rekord::kod);
    c.variable("miejscowosc", &Rekord::miejscowosc);
    c.variable("kraj", &Rekord::kraj);
    c.variable("identyfikatorWewnetrzny", &Rekord::identyfikatorWewnetrzny);
}

VOSTREL_CLASS(WSPOLNIK, "Wspolnik", c) {
    // The functions wrapped in the adapter read a partner's row, so the host has to stand on that
    // partner's record when it calls them.
    c.method("Z_NAZWISKO", naBiezacymRekordzie(Wspolnik::Z_NAZWISKO));
    c.method("Z_IMIE", naBiezacymRekordzie(Wspolnik::Z_IMIE));
    c.method("Z_RDOK", naBiezacymRekordzie(Wspolnik::Z_RDOK));
    c.method("Z_DOKUMENT", naBiezacymRekordzie(Wspolnik::Z_DOKUMENT));
    c.method("Z_PESEL", naBiezacymRekordzie(Wspolnik::Z_PESEL));
    c.method("D1FORMA", naBiezacymRekordzie(Wspolnik::D1FORMA));
    c.method("D2FORMA", naBiezacymRekordzie(Wspolnik::D2FORMA));
    c.method("IdentyfikatorWspolnika", naBiezacymRekordzie(Wspolnik::IdentyfikatorWspolnika));
    // Needs no current partner: the arguments name the data root, the year and the identifier to
    // look for.
    c.method("znajdzNumerWspolnikaPoIdentyfikatorze", Wspolnik::znajdzNumerWspolnikaPoIdentyfikatorze);
    c.method("otworzZbiorWspolnikaPoIdentyfikatorze", Wspolnik::otworzZbiorWspolnikaPoIdentyfikatorze);
    // This function, udzialNaDzien and maksymalnyUdzial work on a changes text that the host
    // supplies; przeczytajZmianyZDBDoTablicy reads such texts from the partner's record.
    c.method("ParsujZmiany", Wspolnik::ParsujZmiany);
    c.method("wPodatkuDochodowymUwzgledniajInwentaryzacjeKoncowaGrudnia",
             Wspolnik::wPodatkuDochodowymUwzgledniajInwentaryzacjeKoncowaGrudnia);
    c.method("wPodatkuDochodowymUwzgledniajInwentaryzacjeKoncowaGrudniaDostepne",
             Wspolnik::wPodatkuDochodowymUwzgledniajInwentaryzacjeKoncowaGrudniaDostepne);
    c.method("udzialNaDzien", Wspolnik::udzialNaDzien);
    c.method("maksymalnyUdzial", Wspolnik::maksymalnyUdzial);
    c.method("liczbaWspolnikow", Wspolnik::liczbaWspolnikow);
    c.method("okresyZwolnieniaZXML", Wspolnik::okresyZwolnieniaZXML);
    c.method("okresyZwolnieniaDoXML", Wspolnik::okresyZwolnieniaDoXML);
    c.method("powodOkresuZwolnieniaPelen", Wspolnik::powodOkresuZwolnieniaPelen);
    c.method("przeczytajZmianyZDBDoTablicy", naBiezacymRekordzie(Wspolnik::przeczytajZmianyZDBDoTablicy));

    c.constructor<Wspolnik>();
    // Assigns a fresh Wspolnik over the object, so its variables return to their defaults, such as
    // false for the reliefs and 0 for podOkres.
    c.chained("init", &Wspolnik::init);
    // The member function needs a row and returns nothing, so the lambda supplies the current
    // record and hands the object back. Loading overwrites all the variables published below,
    // including what the host has set in them.
    c.instanceMethod("wczytaj", [](Self<Wspolnik> oWspolnik) -> Wspolnik& {
        oWspolnik->wczytaj(currentRow());
        return oWspolnik.object;
    });
    // Gives a text worked out by the object, unlike the variable zusTypIdentyfikatora, which is
    // the integer as stored. The two names differ only in the underscore and one capital.
    c.method("_ZusTypIdentyfikatora", &Wspolnik::ZusTypIdentyfikatora);
    c.method("_ZusIdentyfikator", &Wspolnik::ZusIdentyfikator);
    c.variable("imie", &Wspolnik::imie);
    c.variable("nazwisko", &Wspolnik::nazwisko);
    c.variable("dataUrodzenia", &Wspolnik::dataUrodzenia);
    c.variable("kodTytuluUbezpieczen", &Wspolnik::kodTytuluUbezpieczen);
    c.variable("nip", &Wspolnik::nip);
    c.variable("pesel", &Wspolnik::pesel);
    c.variable("zusPesel", &Wspolnik::zusPesel);
    c.variable("zusTypIdentyfikatora", &Wspolnik::zusTypIdentyfikatora);
    c.variable("zusIdentyfikator", &Wspolnik::zusIdentyfikator);
    c.variable("urzadSkarbowy", &Wspolnik::urzadSkarbowy);
    c.variable("ulica", &Wspolnik::ulica);
    c.variable("nrDomu", &Wspolnik::nrDomu);
    c.variable("nrLokalu", &Wspolnik::nrLokalu);
    c.variable("kod", &Wspolnik::kod);
    c.variable("miejscowosc", &Wspolnik::miejscowosc);
    c.variable("lUlgaDlaPracujacychSeniorow", &Wspolnik::lUlgaDlaPracujacychSeniorow);
    c.variable("lUlgaDlaRodzin4plus", &Wspolnik::lUlgaDlaRodzin4plus);
    c.variable("lUlgaNaPowrot", &Wspolnik::lUlgaNaPowrot);
    // Holds the number in groups, while doZapisu compares with the bare derived number. Take the
    // spaces out with IBAN.unformat before passing it there, or a derived number counts as a
    // different one and is kept.
    c.variable("mikroRachunek", &Wspolnik::mikroRachunek);
    c.variable("numerRachunkuSkladkowego", &Wspolnik::numerRachunkuSkladkowego);
    c.variable("podOkres", &Wspolnik::podOkres);
}

}  // namespace vostrel
