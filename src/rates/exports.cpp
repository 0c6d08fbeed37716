#include "library/publishing.hpp"
#include "rates/currency.hpp"
#include "rates/ecb_source.hpp"
#include "rates/exchange_rates.hpp"
#include "rates/nbp_source.hpp"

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
    c.method("pobierzHTMLWatek", &Kursy::pobierzHTMLWatek);
    c.method("pobierz", Kursy::pobierz);
    c.method("AktualizujZInternetu", Kursy::AktualizujZInternetu);
    c.method("przelicz", Kursy::przelicz);
    c.method("przeliczCene", Kursy::przeliczCene);
    c.method("przeliczOdwrotnie", Kursy::przeliczOdwrotnie);
    c.method("przeliczOdwrotnieCene", Kursy::przeliczOdwrotnieCene);
    c.method("przeliczBezZaokraglenia", Kursy::przeliczBezZaokraglenia);
    c.method("przeliczOdwrotnieBezZaokraglenia", Kursy::przeliczOdwrotnieBezZaokraglenia);
    c.method("zastosowanoKurs", Kursy::zastosowanoKurs);
}

VOSTREL_CLASS(KURSYNBP, "KursyNBP", c) {
    c.inherits("Kursy");
    c.constructor<KursyNBP>();
    c.method("Pobierz", &KursyNBP::Pobierz);
}

VOSTREL_CLASS(KURSYEBC, "KursyEBC", c) {
    c.inherits("Kursy");
    c.constructor<KursyEBC>();
    c.chained("initClass", KursyEBC::initClass);
    c.method("Pobierz", &KursyEBC::Pobierz);
}

}  // namespace vostrel
