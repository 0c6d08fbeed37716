/*
 * Finds a partner's row in the WSPOLNIK table of a chosen year by comparing tax number, PESEL and
 * name in one normalised form. One search serves both the function that opens the table on the row
 * and the one that returns the record number.
 */
#include <iterator>

#include "library/defaults.hpp"
#include "parties/nip.hpp"
#include "parties/partner.hpp"
#include "parties/pesel.hpp"
#include "platform/morwal/data_folders.hpp"
#include "platform/morwal/numbers.hpp"
#include "platform/morwal/tables.hpp"
#include "platform/morwal/texts.hpp"
#include "platform/runtime/text.hpp"

namespace vostrel {
namespace {

Wspolnik::Identyfikator identyfikatorWiersza(const RowView& wspolnik) {
    const std::string cNazwa = wspolnik.trimmed("NAZWISKO") + ' ' + wspolnik.trimmed("IMIE");
    // The outer trim drops the joining space when surname or first name is empty. A searched
    // identifier must already have this form, since the search itself adjusts only its PESEL.
    return {NIP::normalizuj(wspolnik.text("NIP")), wspolnik.trimmed("PESEL"), trim(upper(BEZPOLSKICHZNAKOW(cNazwa)))};
}

/// A PESEL of the wrong length counts as none.
Wspolnik::Identyfikator doPorownania(Wspolnik::Identyfikator identyfikator) {
    // Applied to both sides of the comparison, so "123" in the row matches an empty PESEL in the
    // request.
    if (length(identyfikator.cPesel) != PESEL::nDlugosc)
        identyfikator.cPesel.clear();
    return identyfikator;
}

std::string katalogTabeli(const Wspolnik::Szukany& szukany) {
    const int nRok = lubRokKsiegowy(szukany.nRok);
    // A given folder gets the year appended even for the current accounting year: "X" and 2023
    // give "X\2023\". Without one, the current year yields an empty prefix.
    if (szukany.cKatalog && !isBlank(*szukany.cKatalog))
        return *szukany.cKatalog + '\\' + STRTRIM(nRok) + '\\';
    return nRok != RokKsiegowy() ? yearFolder(nRok) : "";
}

/// The table on the partner's row; false when it has none.
OpenTable otworzNaWspolniku(const Wspolnik::Szukany& szukany, std::optional<bool> lJedyny) {
    OpenTable wspolnicy = OTWORZZBIOR(katalogTabeli(szukany) + "WSPOLNIK");
    const Wspolnik::Identyfikator wzorzec = doPorownania(szukany.identyfikator);
    int nWiersze = 0;
    // Iterating moves the table's own cursor, so returning from inside the loop leaves it on the
    // matching row.
    for (const RowView& wspolnik : wspolnicy) {
        if (doPorownania(identyfikatorWiersza(wspolnik)) == wzorzec)
            return wspolnicy;
        ++nWiersze;
    }
    // After a full pass without a match, nWiersze is the row count. A sole row is accepted despite
    // differing identifiers, but only if lJedyny is true.
    if (nWiersze != 1 || !lJedyny.value_or(false))
        return {};
    // The loop has run past the last row, so the cursor must go back to the sole one.
    wspolnicy->cursor().goTop();
    return wspolnicy;
}

}  // namespace

Wspolnik::Identyfikator Wspolnik::IdentyfikatorWspolnika(const RowView& wspolnik) {
    return identyfikatorWiersza(wspolnik);
}

bool Wspolnik::otworzZbiorWspolnikaPoIdentyfikatorze(const Szukany& szukany, std::optional<bool> lJedyny) {
    return otworzNaWspolniku(szukany, lJedyny).release() != 0;
}

Value Wspolnik::znajdzNumerWspolnikaPoIdentyfikatorze(const Szukany& szukany, const Value& xGdyBrak,
                                                      std::optional<bool> lJedyny) {
    const OpenTable wspolnik = otworzNaWspolniku(szukany, lJedyny);
    return wspolnik ? wspolnik->recordNumber() : xGdyBrak;
}

int Wspolnik::liczbaWspolnikow() {
    return static_cast<int>(std::ranges::distance(OTWORZZBIOR("WSPOLNIK")));
}

}  // namespace vostrel
