#include "library/publishing.hpp"
#include "rates/currency.hpp"
#include "rates/exchange_rates.hpp"

namespace vostrel {

VOSTREL_CLASS(WALUTA, "Waluta", c) {
    using namespace Waluta;
    c.variable("oCache", oCache);
    c.variable("oMasterCache", oMasterCache);
    c.method("obca", obca);
    c.method("krajowa", krajowa);
    c.method("faktycznaWaluta", faktycznaWaluta);
    c.method("przelicznik", przelicznik);
    c.method("taSama", taSama);
    c.method("resetCache", resetCache);
    c.method("musiIstniec", musiIstniec);
    c.method("wymaganyPrzelicznik", wymaganyPrzelicznik);
    c.method("ustawDomysleKontoWedlugWaluty", ustawDomysleKontoWedlugWaluty);
}

VOSTREL_CLASS(KURSY, "Kursy", c) {
    c.method("przelicz", Kursy::przelicz);
    c.method("przeliczCene", Kursy::przeliczCene);
    c.method("przeliczOdwrotnie", Kursy::przeliczOdwrotnie);
    c.method("przeliczOdwrotnieCene", Kursy::przeliczOdwrotnieCene);
    c.method("przeliczBezZaokraglenia", Kursy::przeliczBezZaokraglenia);
    c.method("przeliczOdwrotnieBezZaokraglenia", Kursy::przeliczOdwrotnieBezZaokraglenia);
    c.method("zastosowanoKurs", Kursy::zastosowanoKurs);
}

}  // namespace vostrel
