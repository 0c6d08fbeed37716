/*
 * Decides under which name and identity document a partner is reported for insurance. Two choices
 * are made here: one picks the set of fields to read, the other picks the identifier and its type
 * as one pair. The row-based functions chain both choices, while the two member functions apply
 * the second one to the object's own data.
 */
#include "parties/partner.hpp"
#include "platform/runtime/row.hpp"
#include "platform/runtime/text.hpp"

namespace vostrel {
namespace {

/// What an insured person is identified by.
struct Tozsamosc {
    std::string cTyp;
    std::string cNumer;
};

Tozsamosc tozsamosc(const std::string& cPesel, int nRodzajDokumentu, const std::string& cDokument) {
    // A document counts only when all three tests hold. A blank PESEL with kind 2 and "AB123"
    // gives {"2", "AB123"}; with kind 3 it gives "P" and the blank PESEL.
    if (isBlank(cPesel) && (nRodzajDokumentu == 1 || nRodzajDokumentu == 2) && !isBlank(cDokument))
        return {std::to_string(nRodzajDokumentu), cDokument};
    return {"P", cPesel};
}

Tozsamosc tozsamoscZWiersza(const RowView& wspolnik) {
    // The document columns are read directly, because Wspolnik::Z_RDOK and Wspolnik::Z_DOKUMENT
    // call this function and would recurse without end.
    return tozsamosc(Wspolnik::Z_PESEL(wspolnik), wspolnik.integer("Z_RDOK"), wspolnik.text("Z_DOKUMENT"));
}

/// A field of the partner's own, or its twin among the insurance data.
std::string poleDlaZus(const RowView& wspolnik, const std::string& cPole) {
    // Either name being filled switches every field together, so a blank Z_PESEL is then not
    // replaced by PESEL.
    const bool lOsobneDane = !wspolnik.empty("Z_NAZWISKO") || !wspolnik.empty("Z_IMIE");
    return wspolnik.text(lOsobneDane ? "Z_" + cPole : cPole);
}

}  // namespace

std::string Wspolnik::Z_NAZWISKO(const RowView& wspolnik) {
    return poleDlaZus(wspolnik, "NAZWISKO");
}

std::string Wspolnik::Z_IMIE(const RowView& wspolnik) {
    return poleDlaZus(wspolnik, "IMIE");
}

std::string Wspolnik::Z_PESEL(const RowView& wspolnik) {
    return poleDlaZus(wspolnik, "PESEL");
}

std::string Wspolnik::Z_RDOK(const RowView& wspolnik) {
    return tozsamoscZWiersza(wspolnik).cTyp;
}

std::string Wspolnik::Z_DOKUMENT(const RowView& wspolnik) {
    return tozsamoscZWiersza(wspolnik).cNumer;
}

std::string Wspolnik::ZusTypIdentyfikatora() const {
    return tozsamosc(zusPesel, zusTypIdentyfikatora, zusIdentyfikator).cTyp;
}

std::string Wspolnik::ZusIdentyfikator() const {
    return tozsamosc(zusPesel, zusTypIdentyfikatora, zusIdentyfikator).cNumer;
}

}  // namespace vostrel
