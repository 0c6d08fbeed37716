/*
 * Converts the entries of a year's list to and from the host's arrays, and puts them in the order
 * in which they are shown. One list of member pointers, chosen by the kind, drives both directions
 * of the conversion, so reading and writing cannot drift apart. The sort relies on a comparison
 * that keeps each person's entries side by side.
 */
#include "annual/entries.hpp"

#include <algorithm>

#include "platform/morwal/system.hpp"
#include "platform/runtime/text.hpp"
#include "platform/tekra/diagnostics.hpp"

namespace vostrel {
namespace {

using Pozycja = PozycjaZelvany;
using Rodzaj = Pozycja::Rodzaj;

/// The elements that follow the kind in the host's array.
std::vector<std::string Pozycja::*> uklad(Rodzaj nRodzaj) {
    // cOsoba fills two neighbouring elements: writing puts the same text in both, and on reading
    // the later one wins.
    if (nRodzaj == Rodzaj::wspolnik)
        return {&Pozycja::cKluczOsoby, &Pozycja::cOsoba, &Pozycja::cOsoba, &Pozycja::cImie,
                &Pozycja::cNazwisko,   &Pozycja::cNip,   &Pozycja::cPesel};
    if (nRodzaj == Rodzaj::zestawienie)
        return {&Pozycja::cKluczOsoby, &Pozycja::cOsoba,   &Pozycja::cPrzedOpisem,   &Pozycja::cOpis,
                &Pozycja::cPoOpisie,   &Pozycja::cPlik,    &Pozycja::cIdentyfikator, &Pozycja::cDataModyfikacji,
                &Pozycja::cImie,       &Pozycja::cNazwisko};
    return {};
}

bool czyNowszaWersja(const Pozycja& oA, const Pozycja& oB) {
    // Paths of equal length are compared by the date texts of their headers, others by the times
    // of their files. If those times are equal too, the shorter path counts as the newer version.
    if (length(oA.cPlik) == length(oB.cPlik))
        return oA.cDataModyfikacji > oB.cDataModyfikacji;
    const auto nZapisA = GETDATEANDTIMEOFFILE(oA.cPlik);
    const auto nZapisB = GETDATEANDTIMEOFFILE(oB.cPlik);
    return nZapisA == nZapisB ? length(oA.cPlik) < length(oB.cPlik) : nZapisA > nZapisB;
}

}  // namespace

void PozycjaZelvany::ustawOsobe(std::string cNoweImie, std::string cNoweNazwisko) {
    cImie = std::move(cNoweImie);
    cNazwisko = std::move(cNoweNazwisko);
    // Both texts are derived here, so names set without this method would leave the sort key and
    // the shown name behind.
    cKluczOsoby = cNazwisko + ' ' + cImie;
    cOsoba = cImie + ' ' + cNazwisko;
}

PozycjaZelvany Conversion<PozycjaZelvany>::from(const Value& xPozycja) {
    // The kind is read first because it decides which fields the other elements fill.
    Pozycja oPozycja{detail::elementOf<Rodzaj>(xPozycja.array(), 0)};
    std::size_t nElement = 0;
    for (const auto cTekst : uklad(oPozycja.nRodzaj))
        oPozycja.*cTekst = detail::elementOf<std::optional<std::string>>(xPozycja.array(), ++nElement).value_or("");
    return oPozycja;
}

Value Conversion<PozycjaZelvany>::to(const PozycjaZelvany& oPozycja) {
    Array aPozycja{toValue(oPozycja.nRodzaj)};
    for (const auto cTekst : uklad(oPozycja.nRodzaj))
        aPozycja.add(oPozycja.*cTekst);
    return aPozycja;
}

bool SortPozycje(const PozycjaZelvany& oA, const PozycjaZelvany& oB) {
    if (oA.nRodzaj == Rodzaj::program || oB.nRodzaj == Rodzaj::program)
        return oA.nRodzaj < oB.nRodzaj;
    // The launcher's tree groups people by the same test. Another test here could scatter one
    // person's entries over several groups.
    if (!sameText(oA.cKluczOsoby, oB.cKluczOsoby))
        return withoutTrailingBlanks(oA.cKluczOsoby) < withoutTrailingBlanks(oB.cKluczOsoby);
    // The greater kind goes first, so a person's returns (3) precede the partner's own entry (2).
    if (oA.nRodzaj != oB.nRodzaj)
        return oA.nRodzaj > oB.nRodzaj;
    if (oA.nRodzaj == Rodzaj::zestawienie)
        return oA.cIdentyfikator == oB.cIdentyfikator ? czyNowszaWersja(oA, oB) : oA.cIdentyfikator < oB.cIdentyfikator;
    Diagnostyka::assertFailed("nie powinnismy tutaj trafic");
    return false;
}

// By insertion, because three versions of a return can each be newer than the next, in a circle: some pairs go by
// their headers and others by their files. The standard sorts may run out of bounds on such an order.
void posortujPozycje(std::vector<PozycjaZelvany>& aPozycje) {
    for (auto oNowa = aPozycje.begin(); oNowa != aPozycje.end(); ++oNowa) {
        const auto czyDalsza = [&](const Pozycja& oInna) { return SortPozycje(*oNowa, oInna); };
        // Everything before oNowa is already in order. The new entry moves in front of the first
        // one that it precedes; if there is none, the search ends at oNowa and the rotation
        // changes nothing.
        std::rotate(std::find_if(aPozycje.begin(), oNowa, czyDalsza), oNowa, oNowa + 1);
    }
}

}  // namespace vostrel
