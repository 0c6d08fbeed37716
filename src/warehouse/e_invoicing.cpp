/*
 * Answers questions about a firm's use of KSeF from its settings and the values passed in, keeping
 * no state.
 */
#include "warehouse/e_invoicing.hpp"

#include "platform/application/firm.hpp"
#include "platform/application/firm_settings.hpp"
#include "platform/runtime/clock.hpp"

namespace vostrel::FunkcjeKSeF {

bool wlaczony() {
    // `KSEF_DATA` plays no part here, so this and `obowiazuje` can give different answers.
    return !oUstawieniaFirmy()["KSEF"].empty();
}

bool obowiazuje(std::optional<Date> dData) {
    // An empty date means no duty on any day. The first day counts: with 1 July stored, 30 June
    // gives false and 1 July true.
    const Date dOd = oUstawieniaFirmy()["KSEF_DATA"].date();
    return !dOd.empty() && dOd <= dData.value_or(today());
}

std::string_view opisWedlugTypu(const Value& xTyp) {
    if (xTyp == typOffline)
        return "Faktura, o której mowa w art. 106nf ust 1. ustawy";
    if (xTyp == typPozaSystemem)
        return "Faktura elektroniczna lub w postaci papierowej";
    if (xTyp == typInnyDowod)
        return "Dowód inny niż faktura";
    return "";
}

std::string_view ustalKSefTyp(bool lInnyNizFaktura) {
    return lInnyNizFaktura ? typInnyDowod : typPozaSystemem;
}

bool moznaWystawicPZ(const Value& xPodstawa) {
    return !oFirma().gospodarkaMagazynowa.empty() && !xPodstawa.empty();
}

}  // namespace vostrel::FunkcjeKSeF
