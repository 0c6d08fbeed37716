/*
 * Publishes the accounting functions and classes to the host, under the quoted names that it calls
 * them by. A function that works on an entry is bound through `naBiezacymRekordzie`, which
 * supplies the host's current record as the row, so the host passes only the remaining arguments.
 * Where the host's way of calling differs more, a small adapter at the top stands between: it
 * fills in a missing account, hands over an open query or writes results back into arrays. The
 * rules themselves live in the included headers.
 */
#include "accounting/bad_debts.hpp"
#include "accounting/book_columns.hpp"
#include "accounting/book_value.hpp"
#include "accounting/booking_period.hpp"
#include "accounting/cash_method.hpp"
#include "accounting/change_stamp.hpp"
#include "accounting/closed_periods.hpp"
#include "accounting/deletion_questions.hpp"
#include "accounting/document_finder.hpp"
#include "accounting/document_number.hpp"
#include "accounting/duplicate_check.hpp"
#include "accounting/entry_copying.hpp"
#include "accounting/entry_dates.hpp"
#include "accounting/entry_deletion.hpp"
#include "accounting/entry_editing.hpp"
#include "accounting/entry_identifiers.hpp"
#include "accounting/entry_kinds.hpp"
#include "accounting/entry_lookup.hpp"
#include "accounting/entry_memos.hpp"
#include "accounting/entry_numbers.hpp"
#include "accounting/field_accessors.hpp"
#include "accounting/flat_rate_codes.hpp"
#include "accounting/flat_rates.hpp"
#include "accounting/ledger_accounts.hpp"
#include "accounting/posting_migration.hpp"
#include "accounting/posting_rules.hpp"
#include "accounting/quarter.hpp"
#include "accounting/register_choice.hpp"
#include "accounting/register_field.hpp"
#include "accounting/registers.hpp"
#include "accounting/tax_due_dates.hpp"
#include "accounting/tax_regime.hpp"
#include "accounting/unposting.hpp"
#include "accounting/vat_classification.hpp"
#include "accounting/vat_corrections.hpp"
#include "accounting/year_revenue.hpp"
#include "library/defaults.hpp"
#include "library/publishing.hpp"

namespace vostrel {
namespace {

/// An account that the host leaves out is its current record's.
int kontoLubWpisu(std::optional<int> nKonto) {
    // Relies on the right work area being selected at the moment of the call, as `KONTO` is read
    // from its current row only when the account is missing.
    return lubPole(nKonto, currentRow(), "KONTO");
}

// Wraps a rule that takes a plain account number so that the host may omit it. The result type is
// written out on the inner lambda because a deduced one would turn a reference into a copy.
template <class Wynik>
auto naKoncieLubWpisu(Wynik (*regula)(int)) {
    return [regula](std::optional<int> nKonto) -> Wynik { return regula(kontoLubWpisu(nKonto)); };
}

/// A kept flag of an account as the host asks for it: one more argument says to forget it, and the answer is then NIL.
template <class... Reszta>
auto odczytLubWyczyszczenie(bool (*odczytaj)(int, Reszta...), void (*wyczysc)(int, Reszta...)) {
    // `Reszta` stands for whatever further parameters the flag has, so the request to forget comes
    // after them. For a flag without any, the arguments (100) read account 100, (100, true) forget
    // it, and none at all read the account of the current record.
    return [=](std::optional<int> nKonto, Reszta... reszta, std::optional<bool> lWyczysc) -> std::optional<bool> {
        // Settled once, before the choice, so that reading and forgetting concern the same
        // account.
        const int nKontoFlagi = kontoLubWpisu(nKonto);
        // A missing last argument counts as false and reads.
        if (!lWyczysc.value_or(false))
            return odczytaj(nKontoFlagi, reszta...);
        wyczysc(nKontoFlagi, reszta...);
        return std::nullopt;
    };
}

/// Leaves the query open for the host to close.
bool otworzDokumentKsiegowy(int nRok, std::string_view cNazwaSkr, std::string_view cNumerDok, const Value& xData) {
    // An empty value becomes an empty `Date`, which matches entries of any date. Without
    // `release()` the query would end with this expression, and the host would have nothing to
    // read. The answer is false when the released area is 0.
    return XQLDOKUMENTKSIEGOWY(nRok, cNazwaSkr, cNumerDok, xData.empty() ? Date() : xData.date()).release() != 0;
}

/// The host names the table of the entry, which its work area knows by itself.
bool usunBiezacyDokumentKsiegowy(std::optional<std::string_view> /*cAlias*/, std::optional<bool> lDokumentyMagazynowe,
                                 std::optional<bool> lWieleDokumentow) {
    // The row is taken at the call, and `usunDokumentKsiegowy` puts the caller's area back at the
    // end. Both optional flags go on unchanged, so their defaults are decided there and not here.
    return FunkcjeKsiegowe::usunDokumentKsiegowy(currentRow(), lDokumentyMagazynowe, lWieleDokumentow);
}

// Makes one plain function for each member named in the template argument, as the class variables
// below need an accessor each. It returns a reference, so an assignment by the host reaches the
// shared variable itself and not a copy.
template <auto zmienna>
auto& zmiennaEwidencji() {
    // Asks for `zmienne()` on every access and keeps no reference from the time of registration.
    return Ewidencje::zmienne().*zmienna;
}

/// The host finds the extended rectangle in the arrays that it passed.
PoleNumeruEwidencji& initPola(Self<PoleNumeruEwidencji> oPole, const Control::Parent& oRodzic, const Array& aMiejsce,
                              const Array& aRozmiar, std::optional<bool> lPokazywanie) {
    // Both arrays are turned into values before the call, so `init` cannot change them itself;
    // that is why the two lines below are needed.
    oPole->init(oRodzic, fromValue<Position>(aMiejsce), fromValue<Extent>(aRozmiar), lPokazywanie);
    // Host arrays count from 1, so element 2 is the vertical position here and the height in the
    // next line. Both are read after `init`, which may have altered them. The first elements, the
    // horizontal position and the width, stay as the host passed them.
    aMiejsce.at(2) = oPole->currentPos().y;
    aRozmiar.at(2) = oPole->currentSize().height;
    return oPole.object;
}

/// The examined entry is the host's current record.
Value uzupelnijZBiezacegoRekordu(Self<SprawdzDuplikat> oSprawdz, std::optional<int> nRokWpisu,
                                 std::optional<std::string_view> cTabelaWpisu, std::optional<int> nRekordWpisu) {
    // The year, table and record number are passed on as given; a missing one stays missing for
    // `uzpelnijZDB` to deal with.
    oSprawdz->uzpelnijZDB(currentRow(), nRokWpisu, cTabelaWpisu, nRekordWpisu);
    // Gives the host the same object again and not a copy, so calls can be chained. This requires
    // that the object is held by a shared pointer.
    return oSprawdz->shared_from_this();
}

}  // namespace

VOSTREL_FUNCTION(POBIERZSTAWKI, POBIERZSTAWKI);
VOSTREL_FUNCTION(POBIERZSTRUKTURERYCZALTU, POBIERZSTRUKTURERYCZALTU);
// The only one of these flat-rate functions that needs an entry, and so the only one bound to the
// current record.
VOSTREL_FUNCTION(KWOTAPRZYCHODUOPODATKOWAWGSTAWKI, naBiezacymRekordzie(KWOTAPRZYCHODUOPODATKOWAWGSTAWKI));
VOSTREL_FUNCTION(STAWKARYCZALTUFORMATUJ, STAWKARYCZALTUFORMATUJ);
VOSTREL_FUNCTION(STAWKARYCZALTUBAZADOCOMBO, STAWKARYCZALTUBAZADOCOMBO);
VOSTREL_FUNCTION(STAWKARYCZALTUCOMBODOBAZA, STAWKARYCZALTUCOMBODOBAZA);

// The C++ function of this name returns a `Query` that owns its area, so the host gets the
// adapter, which leaves the area open and answers only whether something was found.
VOSTREL_FUNCTION(XQLDOKUMENTKSIEGOWY, otworzDokumentKsiegowy);

// The quoted names are the host's and must stay when a C++ function is renamed. Whether a function
// is wrapped in `naBiezacymRekordzie` follows from its first parameter: one that takes a `RowView`
// needs the wrapper, and one that takes only plain values is bound directly.
VOSTREL_CLASS(FUNKCJEKSIEGOWE, "FunkcjeKsiegowe", c) {
    using namespace FunkcjeKsiegowe;

    // Keys, numbers and the change stamp.
    c.method("KluczDokumentu", KluczDokumentu);
    c.method("KluczDowoduWewnetrznego", KluczDowoduWewnetrznego);
    c.method("KluczNotyKsiegowej", KluczNotyKsiegowej);
    // `NumerDowodu` arrives as separate arguments, in the order of its `asArguments`: year, month,
    // number. The prefix flag follows them, so a change to that tuple changes the host's call.
    c.method("pelenNumerDowoduWewnetrznego", naBiezacymRekordzie(pelenNumerDowoduWewnetrznego));
    c.method("pelenNumerNotyKsiegowej", naBiezacymRekordzie(pelenNumerNotyKsiegowej));
    c.method("dataOstatniejModyfikacji", dataOstatniejModyfikacji);
    // Deletion calls this by itself once an entry is gone; the host sends it for changes that it
    // makes on its own.
    c.method("zmianaWDokumentachKsiegowych", zmianaWDokumentachKsiegowych);

    // Identifiers.
    c.method("newUID", newUID);
    // Answers nothing, so the host cannot tell from the call whether the entry was locked by
    // someone else and still lacks an identifier.
    c.method("uzupelnijUIDJesliBrakuje", naBiezacymRekordzie(uzupelnijUIDJesliBrakuje));
    c.method("istniejeUID", istniejeUID);
    c.method("istniejeKsef", istniejeKsef);

    // Memos.
    c.method("UWAGI", naBiezacymRekordzie(UWAGI));
    // Unlike `UWAGI`, this and the next one store the text when they are given one.
    c.method("NOTATKI", naBiezacymRekordzie(NOTATKI));
    c.method("OPIS_KDBR", naBiezacymRekordzie(OPIS_KDBR));

    // Whole entries.
    c.method("edytujDokumentKsiegowyWgUID", edytujDokumentKsiegowyWgUID);
    c.method("copyRecord", naBiezacymRekordzie(copyRecord));
    c.method("moveRecord", naBiezacymRekordzie(moveRecord));
    c.method("migracjaWpisu", [] {});  // the host still sends it; an entry here has no older form to migrate

    // Deleting.
    c.method("usunDokumentKsiegowy", usunBiezacyDokumentKsiegowy);
    // Needs no current record, because it finds and opens the entry itself from the table, year
    // and identifier.
    c.method("usunDokumentKsiegowyWgUID", usunDokumentKsiegowyWgUID);
    c.method("wyczyscPytaniaUsuwaniaWieluDokumentowKsiegowych", wyczyscPytaniaUsuwaniaWieluDokumentowKsiegowych);
    c.method("oznaczDokumentMagazynowyJakoNiezaksiegowany", oznaczDokumentMagazynowyJakoNiezaksiegowany);

    // Dates.
    c.method("dataZdarzeniaGospodarczego", naBiezacymRekordzie(dataZdarzeniaGospodarczego));
    c.method("dataUzyskaniaPrzychodu", naBiezacymRekordzie(dataUzyskaniaPrzychodu));
    c.method("dataSprzedazy", naBiezacymRekordzie(dataSprzedazy));
    c.method("dataSprzedazyDlaEwidencjiSprzedazyVAT", naBiezacymRekordzie(dataSprzedazyDlaEwidencjiSprzedazyVAT));
    c.method("dataSprzedazyDlaIndeksowania", naBiezacymRekordzie(dataSprzedazyDlaIndeksowania));
    c.method("dataOtrzymania", naBiezacymRekordzie(dataOtrzymania));
    // Two host names share one C++ function, so a change to `dataOtrzymania` shows under both.
    c.method("dataWplywu", naBiezacymRekordzie(dataOtrzymania));
    c.method("dataOtrzymaniaDlaEwidencjiSprzedazyVAT", naBiezacymRekordzie(dataOtrzymaniaDlaEwidencjiSprzedazyVAT));
    c.method("dataObowiazkuPodatkowego", naBiezacymRekordzie(dataObowiazkuPodatkowego));
    c.method("terminPodatku", terminPodatku);

    // Periods.
    c.method("dataKsiegowania", naBiezacymRekordzie(dataKsiegowania));
    c.method("dzienKsiegowania", naBiezacymRekordzie(dzienKsiegowania));
    c.method("miesiacKsiegowania", naBiezacymRekordzie(miesiacKsiegowania));
    c.method("rokKsiegowania", naBiezacymRekordzie(rokKsiegowania));
    c.method("dotyczyOkresuZamknietego", naBiezacymRekordzie(dotyczyOkresuZamknietego));
    c.method("dotyczyOkresuZawieszonego", naBiezacymRekordzie(dotyczyOkresuZawieszonego));

    // Cash methods.
    c.method("MetodaKasowa", naBiezacymRekordzie(MetodaKasowa));
    // Bound directly, unlike its two neighbours: it works from the host's arguments and is given
    // no row.
    c.method("MetodaKasowaNaPodstawieRozrachunkow", MetodaKasowaNaPodstawieRozrachunkow);
    c.method("MoznaZastosowacKasowyPIT", naBiezacymRekordzie(MoznaZastosowacKasowyPIT));

    // VAT registers.
    c.method("uwzgledniajWEwidencjiVATSprzedazy", naBiezacymRekordzie(uwzgledniajWEwidencjiVATSprzedazy));
    // This one and `warunekFP` are the two in this group that get no row from the binding, so the
    // host must pass what they are to judge.
    c.method("krajOpodatkowaniaPozaPolska", krajOpodatkowaniaPozaPolska);
    c.method("ov", naBiezacymRekordzie(ov));
    c.method("warunekFP", warunekFP);
    c.method("korektaVIIDO", naBiezacymRekordzie(korektaVIIDO));
    c.method("korektaVIIDOrok", naBiezacymRekordzie(korektaVIIDOrok));
    c.method("korektaVIIDOmiesiac", naBiezacymRekordzie(korektaVIIDOmiesiac));
    c.method("korektaVIUDO", naBiezacymRekordzie(korektaVIUDO));
    c.method("korektaVIUDOrok", naBiezacymRekordzie(korektaVIUDOrok));
    c.method("korektaVIUDOkwartal", naBiezacymRekordzie(korektaVIUDOkwartal));

    // The book and the flat rate.
    c.method("kolumnaKsiazki", kolumnaKsiazki);
    c.method("kolumnaKsiazkiDoBd", kolumnaKsiazkiDoBd);
    c.method("kolumnaKsiazkiBd2Pole", kolumnaKsiazkiBd2Pole);
    c.method("kolumnaKsiazkiPole2Bd", kolumnaKsiazkiPole2Bd);
    c.method("ryczalt", naBiezacymRekordzie(ryczalt));
    c.method("ewidencjaPrzychoduNaPotrzebyNajmuPrywatnego",
             naBiezacymRekordzie(ewidencjaPrzychoduNaPotrzebyNajmuPrywatnego));
    c.method("DataPowrotuNaPKPiR", DataPowrotuNaPKPiR);
    c.method("wartoscKsiegowaCalkowita", naBiezacymRekordzie(wartoscKsiegowaCalkowita));
    c.method("wartoscKsiegowa", naBiezacymRekordzie(wartoscKsiegowa));
    c.method("WartoscKsiegowaKgw", naBiezacymRekordzie(WartoscKsiegowaKgw));
    // Concerns a year and not a single entry, hence no current record.
    c.method("przychodRoku", przychodRoku);

    // Bad debts.
    c.method("ulgaNaZleDlugi", naBiezacymRekordzie(ulgaNaZleDlugi));
    c.method("wartoscZobowiazanIWierzytelnosciZmniejszajacychPodstawe",
             naBiezacymRekordzie(wartoscZobowiazanIWierzytelnosciZmniejszajacychPodstawe));
    c.method("wartoscZobowiazanIWierzytelnosciZwiekszajacychPodstawe",
             naBiezacymRekordzie(wartoscZobowiazanIWierzytelnosciZwiekszajacychPodstawe));
    c.method("ulgaNaZleDlugiWRyczalcie", naBiezacymRekordzie(ulgaNaZleDlugiWRyczalcie));
    c.method("wartoscZobowiazanIWierzytelnosciZmniejszajacychPrzychod",
             naBiezacymRekordzie(wartoscZobowiazanIWierzytelnosciZmniejszajacychPrzychod));
    c.method("wartoscZobowiazanIWierzytelnosciZwiekszajacychPrzychod",
             naBiezacymRekordzie(wartoscZobowiazanIWierzytelnosciZwiekszajacychPrzychod));

    // Kinds of document.
    c.method("dokumentSprzedazowy", naBiezacymRekordzie(dokumentSprzedazowy));
    c.method("dokumentZakupowy", naBiezacymRekordzie(dokumentZakupowy));
    c.method("ikona", naBiezacymRekordzie(ikona));
}

// Bindings differ by what a function needs. Those of an account alone fall back to the current
// record's `KONTO`, the kept flags can also be forgotten, `odpowiada` takes the whole row, and
// `czyWystepujeNajem` is bound as it is.
VOSTREL_CLASS(KONTOKSIEGOWE, "KontoKsiegowe", c) {
    using namespace KontoKsiegowe;
    c.method("struktura", naKoncieLubWpisu(struktura));
    c.method("nazwa", naKoncieLubWpisu(nazwa));
    c.method("odpowiada", naBiezacymRekordzie(odpowiada));
    // Reader and clearer must have the same parameters, as the template deduces `Reszta` from
    // both; a mismatched pair does not compile.
    c.method("najemPrywatny", odczytLubWyczyszczenie(najemPrywatny, wyczyscNajemPrywatny));
    c.method("najem", odczytLubWyczyszczenie(najem, wyczyscNajem));
    c.method("czyWystepujeNajem", czyWystepujeNajem);
    c.method("przychodyOKtorychMowaWArt24Ust1Pkt1Lit",
             odczytLubWyczyszczenie(przychodyOKtorychMowaWArt24Ust1Pkt1Lit, wyczyscArt24));
}

VOSTREL_CLASS(NUMERDOKUMENTU, "NumerDokumentu", c) {
    c.method("normalizuj", NumerDokumentu::normalizuj);
}

VOSTREL_CLASS(ROZLICZENIEKWARTALNE, "RozliczenieKwartalne", c) {
    using namespace RozliczenieKwartalne;
    c.method("Kwartal", Kwartal);
    c.method("KwartalSlownie", KwartalSlownie);
}

VOSTREL_CLASS(POLE, "Pole", c) {
    using namespace Pole;
    c.method("TYP_FAKT", TYP_FAKT);
    c.method("REJESTR", REJESTR);
    // From here on the fields depend on the current entry, while the two above take only what the
    // host passes.
    c.method("KURSV", naBiezacymRekordzie(KURSV));
    c.method("TABELAV", naBiezacymRekordzie(TABELAV));
    c.method("TABELA_DV", naBiezacymRekordzie(TABELA_DV));
}

VOSTREL_CLASS(WYSZUKAJDOKUMENT, "WyszukajDokument", c) {
    // Only `pokaz` has a C++ function here; this name and `wybierz` are registered without one.
    c.deferred("wyszukaj");
    c.method("pokaz", WyszukajDokument::pokaz);
    c.deferred("wybierz");
}

VOSTREL_CLASS(EWIDENCJE, "Ewidencje", c) {
    using namespace Ewidencje;
    // These four belong to the class and not to an object, so a value that the host sets is the
    // one that the C++ code reads from `Ewidencje::zmienne()`.
    c.variable("EwidencjeAktywne", zmiennaEwidencji<&Zmienne::EwidencjeAktywne>);
    c.variable("PokazNumerEwidencji", zmiennaEwidencji<&Zmienne::PokazNumerEwidencji>);
    c.variable("NumerEwidencji", zmiennaEwidencji<&Zmienne::NumerEwidencji>);
    c.variable("OpisEwidencji", zmiennaEwidencji<&Zmienne::OpisEwidencji>);
    c.method("InitClass", InitClass);
    c.method("OdczytajEwidencje", OdczytajEwidencje);
    c.method("FaktycznyNumerEwidencji", FaktycznyNumerEwidencji);
    c.method("CzyPowinienPokazacNumer", CzyPowinienPokazacNumer);
    c.method("PelenNumer", PelenNumer);
    c.method("KrotkiNumer", KrotkiNumer);
    c.method("Zmien", Zmien);
    c.method("ZmienPokazywana", ZmienPokazywana);
    c.method("Wybierz", Wybierz);
    c.method("BrakEwidencji", BrakEwidencji);
    c.method("WszystkieEwidencje", WszystkieEwidencje);
    c.method("DomyslnaEwidencja", DomyslnaEwidencja);
    c.method("CzyEwidencja", CzyEwidencja);
    c.method("CzyBrakEwidencji", CzyBrakEwidencji);
    c.method("CzyWszystkieEwidencje", CzyWszystkieEwidencje);
    c.method("CzyZgadzaSieEwidencja", CzyZgadzaSieEwidencja);
}

VOSTREL_CLASS(POLENUMERUEWIDENCJI, "PoleNumeruEwidencji", c) {
    // The base class is given by name, while the object that the constructor makes is the C++
    // `PoleNumeruEwidencji`.
    c.inherits("PoleZwijane").constructor<PoleNumeruEwidencji>();
    // Goes through the adapter and not straight to the member, since the host expects the new
    // height and position in its own arrays.
    c.instanceMethod("init", initPola);
    c.chained("create", &PoleNumeruEwidencji::create);
    c.chained("ustawDana", &PoleNumeruEwidencji::ustawDana);
    c.method("pobierzDana", &PoleNumeruEwidencji::pobierzDana);
    c.method("pobierzNumerEwidencji", &PoleNumeruEwidencji::pobierzNumerEwidencji);
    c.method("pobierzPokazNumerEwidencji", &PoleNumeruEwidencji::pobierzPokazNumerEwidencji);
    c.method("domyslna", &PoleNumeruEwidencji::domyslna);
    c.method("opis", &PoleNumeruEwidencji::opis);
}

VOSTREL_CLASS(KSIEGOWANIEAUTOMATYCZNE, "KsiegowanieAutomatyczne", c) {
    using namespace KsiegowanieAutomatyczne;
    // The host's usual name for setting up a class leads to `przeniesRegulyZUstawien`, so that
    // function has to suit being called at that time.
    c.method("initClass", przeniesRegulyZUstawien);
    c.method("rozrachunki", rozrachunki);
    c.method("ksiegowanie", ksiegowanie);
    c.method("opisZdarzenia", opisZdarzenia);
}

VOSTREL_CLASS(SPRAWDZDUPLIKAT, "SprawdzDuplikat", c) {
    c.constructor<SprawdzDuplikat>();
    // The fields are bound as pointers to members, so the host reads and sets them directly on its
    // object. It can therefore describe a document by hand, or have `uzpelnijZDB` take it from the
    // current record, before it sends `sprawdz`. Renaming a member is harmless to the host as long
    // as the quoted name stays.
    c.variable("nRok", &SprawdzDuplikat::nRok);
    c.variable("cTabela", &SprawdzDuplikat::cTabela);
    c.variable("nRekord", &SprawdzDuplikat::nRekord);
    c.variable("cUID", &SprawdzDuplikat::cUID);
    c.variable("cNumerDokumentu", &SprawdzDuplikat::cNumerDokumentu);
    c.variable("dDataDokumentu", &SprawdzDuplikat::dDataDokumentu);
    c.variable("cKontrahent", &SprawdzDuplikat::cKontrahent);
    c.variable("cKontrahentNazwaPelna", &SprawdzDuplikat::cKontrahentNazwaPelna);
    c.variable("cNIP", &SprawdzDuplikat::cNIP);
    c.variable("cNIPKod", &SprawdzDuplikat::cNIPKod);
    c.variable("nRazem", &SprawdzDuplikat::nRazem);
    c.variable("aPowtorzony", &SprawdzDuplikat::aPowtorzony);
    c.variable("aDuplikaty", &SprawdzDuplikat::aDuplikaty);
    c.chained("init", &SprawdzDuplikat::init);
    // The adapter adds the current record as the examined entry and answers the object. The
    // spelling of the quoted name is the one that the host must send.
    c.instanceMethod("uzpelnijZDB", uzupelnijZBiezacegoRekordu);
    c.method("sprawdz", &SprawdzDuplikat::sprawdz);
    // A static member, as the missing ampersand shows, so it uses none of the fields above.
    c.method("identyfikatorDuplikatu", SprawdzDuplikat::identyfikatorDuplikatu);
}

}  // namespace vostrel
