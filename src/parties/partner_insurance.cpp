#include "parties/partner.hpp"
#include "platform/runtime/text.hpp"
#include "platform/runtime/work_areas.hpp"

namespace vostrel {
namespace {

/// What an insured person is identified by.
struct Tozsamosc {
    std::string cTyp;
    std::string cNumer;
};

Tozsamosc tozsamosc(const std::string& cPesel, int nRodzajDokumentu, const std::string& cDokument) {
    if (isBlank(cPesel) && (nRodzajDokumentu == 1 || nRodzajDokumentu == 2) && !isBlank(cDokument))
        return {std::to_string(nRodzajDokumentu), cDokument};
    return {"P", cPesel};
}

Tozsamosc tozsamoscZWiersza() {
    const Row wspolnik = currentRow();
    return tozsamosc(Wspolnik::Z_PESEL(), wspolnik.integer("Z_RDOK"), wspolnik.text("Z_DOKUMENT"));
}

/// A field of the partner's own, or its twin among the insurance data.
std::string poleDlaZus(const std::string& cPole) {
    const Row wspolnik = currentRow();
    const bool lOsobneDane = !wspolnik.empty("Z_NAZWISKO") || !wspolnik.empty("Z_IMIE");
    return wspolnik.text(lOsobneDane ? "Z_" + cPole : cPole);
}

}  // namespace

std::string Wspolnik::Z_NAZWISKO() {
    return poleDlaZus("NAZWISKO");
}

std::string Wspolnik::Z_IMIE() {
    return poleDlaZus("IMIE");
}

std::string Wspolnik::Z_PESEL() {
    return poleDlaZus("PESEL");
}

std::string Wspolnik::Z_RDOK() {
    return tozsamoscZWiersza().cTyp;
}

std::string Wspolnik::Z_DOKUMENT() {
    return tozsamoscZWiersza().cNumer;
}

std::string Wspolnik::ZusTypIdentyfikatora() const {
    return tozsamosc(zusPesel, zusTypIdentyfikatora, zusIdentyfikator).cTyp;
}

std::string Wspolnik::ZusIdentyfikator() const {
    return tozsamosc(zusPesel, zusTypIdentyfikatora, zusIdentyfikator).cNumer;
}

}  // namespace vostrel
