/*
 * Publishes the rate, currency, VAT and income tax rules to the host, pairing each name that the
 * host calls with the C++ function behind it. No rule is computed here; the wrappers add context
 * that a host call leaves out. `zWalutaRekordu` takes a missing currency code from the current
 * record when the call arrives, not at registration. The quoted names are the contract with the
 * host: a C++ function can be renamed freely, its quoted name cannot.
 */
#include "library/defaults.hpp"
#include "library/publishing.hpp"
#include "rates/currency.hpp"
#include "rates/ecb_source.hpp"
#include "rates/eu_vat_rates.hpp"
#include "rates/exchange_rates.hpp"
#include "rates/income_tax.hpp"
#include "rates/income_tax_reliefs.hpp"
#include "rates/nbp_source.hpp"
#include "rates/vat_columns.hpp"
#include "rates/vat_drop_down.hpp"
#include "rates/vat_matching.hpp"
#include "rates/vat_periods.hpp"
#include "rates/vat_rates.hpp"
#include "rates/vat_totals.hpp"

namespace vostrel {
namespace {

/// A currency code as the host gives it: one that is left out is the current record's.
std::string walutaRekordu(KodWaluty cWaluta) {
    return Waluta::lubZWiersza(currentRow(), cWaluta);
}

// The code lives in a temporary until `regula` returns, so a rule may read it but must not answer
// with a view into it. `Wynik` may be void, since returning a void call is legal.
template <class Wynik>
auto zWalutaRekordu(Wynik (*regula)(std::string_view)) {
    return [regula](KodWaluty cWaluta) { return regula(walutaRekordu(cWaluta)); };
}

// The template above fits rules with a single parameter; this overload fits the six conversions,
// which share one signature. A rate that is left out is passed on as none. For `przelicz(100,
// 4.25)` on a record in EUR the rule receives 100, 4.25 and "EUR".
auto zWalutaRekordu(Decimal (*przelicz)(const Decimal&, const std::optional<Decimal>&, std::string_view)) {
    return [przelicz](const Decimal& nKwota, const std::optional<Decimal>& nKurs, KodWaluty cWaluta) {
        return przelicz(nKwota, nKurs, walutaRekordu(cWaluta));
    };
}

}  // namespace

VOSTREL_CLASS(WALUTA, "Waluta", c) {
    using namespace Waluta;
    c.variable("oCache", oCache);
    c.variable("oMasterCache", oMasterCache);
    c.method("obca", zWalutaRekordu(obca));
    c.method("krajowa", zWalutaRekordu(krajowa));
    c.method("faktycznaWaluta", naBiezacymRekordzie(faktycznaWaluta));
    c.method("przelicznik", zWalutaRekordu(przelicznik));
    c.method("taSama", naBiezacymRekordzie<bool, KodWaluty, KodWaluty>(taSama));
    c.method("resetCache", resetCache);
    c.method("musiIstniec", zWalutaRekordu(musiIstniec));
    c.method("wymaganyPrzelicznik", wymaganyPrzelicznik);
    c.method("ustawDomysleKontoWedlugWaluty", ustawDomysleKontoWedlugWaluty);
}

// Has no constructor to register: `Kursy` is abstract, so instances come from the sources that
// inherit from it.
VOSTREL_CLASS(KURSY, "Kursy", c) {
    c.chained("initClass", Kursy::initClass);
    c.method("pobierzHTMLWatek", &Kursy::pobierzHTMLWatek);
    // Not wrapped in `zWalutaRekordu`, because a missing code means something here: none for the
    // national bank, the row's for the ECB. Filling it in beforehand would erase that difference.
    c.method("pobierz", naBiezacymRekordzie(Kursy::pobierz));
    c.method("AktualizujZInternetu", Kursy::AktualizujZInternetu);
    c.method("przelicz", zWalutaRekordu(Kursy::przelicz));
    c.method("przeliczCene", zWalutaRekordu(Kursy::przeliczCene));
    c.method("przeliczOdwrotnie", zWalutaRekordu(Kursy::przeliczOdwrotnie));
    c.method("przeliczOdwrotnieCene", zWalutaRekordu(Kursy::przeliczOdwrotnieCene));
    c.method("przeliczBezZaokraglenia", zWalutaRekordu(Kursy::przeliczBezZaokraglenia));
    c.method("przeliczOdwrotnieBezZaokraglenia", zWalutaRekordu(Kursy::przeliczOdwrotnieBezZaokraglenia));
    // The currency is a plain string here, so it is not filled in from the record; the table's
    // number and date may be left out.
    c.method("zastosowanoKurs", Kursy::zastosowanoKurs);
}

VOSTREL_CLASS(KURSYNBP, "KursyNBP", c) {
    c.inherits("Kursy");
    // Its class starts when the default source is first asked, which must not make that source anew.
    c.chained("initClass", [] {});
    c.constructor<KursyNBP>();
    c.method("Pobierz", &KursyNBP::Pobierz);
}

VOSTREL_CLASS(KURSYEBC, "KursyEBC", c) {
    c.inherits("Kursy");
    c.constructor<KursyEBC>();
    c.chained("initClass", KursyEBC::initClass);
    c.method("Pobierz", &KursyEBC::Pobierz);
}

VOSTREL_CLASS(STAWKIVAT, "StawkiVAT", c) {
    using namespace StawkiVAT;
    c.method("initClass", initClass);
    c.method("wczytaj", wczytaj);
    c.method("wszystkieStawki", wszystkieStawki);
    c.method("okresPrzejsciowy", okresPrzejsciowy);
    c.method("DlaKraju", DlaKraju);

    c.method("wartosc", wartosc);
    c.method("wartoscBrutto", wartoscBrutto);
    c.method("wartoscVAT", wartoscVAT);
    c.method("opis", opis);
    c.method("opisKrotki", opisKrotki);
    c.method("StawkaWBazieDanych", StawkaWBazieDanych);
    c.method("wDacie", wDacie);
    c.method("naPodstawieNettoIBrutto", naPodstawieNettoIBrutto);
    c.method("jakoKombinacjaStawek", jakoKombinacjaStawek);

    c.method("FieldNetto", naBiezacymRekordzie(FieldNetto));
    c.method("FieldVAT", naBiezacymRekordzie(FieldVAT));
    c.method("FieldNettoNazwa", FieldNettoNazwa);
    c.method("FieldVATNazwa", FieldVATNazwa);
    c.method("FieldNettoSBD", naBiezacymRekordzie(FieldNettoSBD));
    c.method("FieldVATSBD", naBiezacymRekordzie(FieldVATSBD));
    c.method("FieldTotal", naBiezacymRekordzie(FieldTotal));
    c.method("FieldTotalNetto", naBiezacymRekordzie(FieldTotalNetto));
    c.method("FieldTotalBrutto", naBiezacymRekordzie(FieldTotalBrutto));
    c.method("FieldTotalVat", naBiezacymRekordzie(FieldTotalVat));

    c.method("wypelnijPole", wypelnijPole);
    c.method("wPoluZwijanym", wPoluZwijanym);
    c.method("zPolaZwijanego", zPolaZwijanego);
}

VOSTREL_CLASS(PODATEKDOCHODOWY, "PodatekDochodowy", c) {
    using namespace PodatekDochodowy;
    // A year or month that the host leaves out arrives as none, and the rule itself puts the
    // accounting one in its place.
    c.method("obliczPodatek", obliczPodatek);
    c.method("obliczPodatekLiniowy", obliczPodatekLiniowy);
    c.method("stawkaPodatku", stawkaPodatku);
    c.method("stawkiPodatku", stawkiPodatku);
    // Computes the amount without looking at the stored one. `kwotaZmniejszajaca`, which can
    // answer the stored amount, is not registered.
    c.method("obliczKwoteZmniejszajacaPodatek", obliczKwoteZmniejszajacaPodatek);
    c.method("ulgaPodatkowa", ulgaPodatkowa);
    c.method("ulgaDlaKlasySredniej", ulgaDlaKlasySredniej);
    c.method("ulgaDlaKlasySredniejZaliczkaMiesieczna", ulgaDlaKlasySredniejZaliczkaMiesieczna);
}

}  // namespace vostrel
