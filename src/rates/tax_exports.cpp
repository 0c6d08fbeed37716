/*
 * Publishes free functions to the host as methods of two classes, `StawkiVAT` and
 * `PodatekDochodowy`. The quoted name is what the host calls, so a C++ function can be renamed
 * without touching the host as long as the string stays.
 */
#include "library/publishing.hpp"
#include "rates/eu_vat_rates.hpp"
#include "rates/income_tax.hpp"
#include "rates/income_tax_reliefs.hpp"
#include "rates/vat_columns.hpp"
#include "rates/vat_drop_down.hpp"
#include "rates/vat_matching.hpp"
#include "rates/vat_periods.hpp"
#include "rates/vat_rates.hpp"
#include "rates/vat_totals.hpp"

namespace vostrel {

VOSTREL_CLASS(STAWKIVAT, "StawkiVAT", c) {
    using namespace StawkiVAT;
    // `wczytaj` replaces the periods that `initClass` sets, so calling `initClass` later brings
    // the built-in ones back.
    c.method("initClass", initClass);
    c.method("wczytaj", wczytaj);
    c.method("wszystkieStawki", wszystkieStawki);
    c.method("okresPrzejsciowy", okresPrzejsciowy);
    c.method("DlaKraju", DlaKraju);

    // These answer from the periods held at the time of the call, so the same key and date may
    // give another result after `wczytaj`.
    c.method("wartosc", wartosc);
    c.method("wartoscBrutto", wartoscBrutto);
    c.method("wartoscVAT", wartoscVAT);
    c.method("opis", opis);
    c.method("opisKrotki", opisKrotki);
    c.method("StawkaWBazieDanych", StawkaWBazieDanych);
    c.method("wDacie", wDacie);
    c.method("naPodstawieNettoIBrutto", naPodstawieNettoIBrutto);
    c.method("jakoKombinacjaStawek", jakoKombinacjaStawek);

    // `FieldNetto` and `FieldVAT` are asked by percentage, but `FieldNettoSBD` and `FieldVATSBD`
    // by key.
    c.method("FieldNetto", FieldNetto);
    c.method("FieldVAT", FieldVAT);
    c.method("FieldNettoNazwa", FieldNettoNazwa);
    c.method("FieldVATNazwa", FieldVATNazwa);
    c.method("FieldNettoSBD", FieldNettoSBD);
    c.method("FieldVATSBD", FieldVATSBD);
    c.method("FieldTotal", FieldTotal);
    c.method("FieldTotalNetto", FieldTotalNetto);
    c.method("FieldTotalBrutto", FieldTotalBrutto);
    c.method("FieldTotalVat", FieldTotalVat);

    // Positions and keys convert back and forth correctly when all three calls get the same
    // selection of rates.
    c.method("wypelnijPole", wypelnijPole);
    c.method("wPoluZwijanym", wPoluZwijanym);
    c.method("zPolaZwijanego", zPolaZwijanego);
}

// The using directive sits inside the body, so the names of the two namespaces do not mix.
VOSTREL_CLASS(PODATEKDOCHODOWY, "PodatekDochodowy", c) {
    using namespace PodatekDochodowy;
    c.method("obliczPodatek", obliczPodatek);
    c.method("obliczPodatekLiniowy", obliczPodatekLiniowy);
    c.method("stawkaPodatku", stawkaPodatku);
    c.method("stawkiPodatku", stawkiPodatku);
    c.method("obliczKwoteZmniejszajacaPodatek", obliczKwoteZmniejszajacaPodatek);
    c.method("ulgaPodatkowa", ulgaPodatkowa);
    c.method("ulgaDlaKlasySredniej", ulgaDlaKlasySredniej);
    c.method("ulgaDlaKlasySredniejZaliczkaMiesieczna", ulgaDlaKlasySredniejZaliczkaMiesieczna);
}

}  // namespace vostrel
