/*
 * Builds the launcher's tree in one pass over the sorted entries, cutting off one run at a time:
 * the program alone, or the neighbouring entries of one person. It relies on the order of
 * SortPozycje; otherwise a person could get several groups, and a return several items.
 */
#include "annual/launcher_tree.hpp"

#include <algorithm>
#include <optional>
#include <string>

#include "platform/morwal/numbers.hpp"
#include "platform/runtime/text.hpp"

namespace vostrel {
namespace {

using Rodzaj = PozycjaZelvany::Rodzaj;
using Pozycje = std::span<const PozycjaZelvany>;

// The first entry matches its own key, so a run has at least one entry and the caller's loop keeps
// moving on.
Pozycje pozycjePierwszejOsoby(Pozycje aPozycje) {
    return {aPozycje.begin(), std::ranges::find_if(aPozycje, [&](const PozycjaZelvany& oPozycja) {
                return !sameText(oPozycja.cKluczOsoby, aPozycje.front().cKluczOsoby);
            })};
}

void dodajGrupe(PoleRozgalezione& oDrzewo, Pozycje aPozycjeOsoby) {
    const auto oGrupa = oDrzewo.add(nullptr, "Dla " + aPozycjeOsoby.front().cOsoba);
    // None at first, so that a return whose identifier is empty is shown too.
    std::optional<std::string> cOstatnioPokazany;
    for (const PozycjaZelvany& oPozycja : aPozycjeOsoby) {
        if (oPozycja.nRodzaj == Rodzaj::wspolnik) {
            oDrzewo.add(oGrupa, "Dodaj nowe zeznanie", toValue(oPozycja));
            cOstatnioPokazany.reset();
        } else if (oPozycja.cIdentyfikator != cOstatnioPokazany) {
            // Only the first of neighbouring entries with the same identifier is shown, which
            // after sorting is the newest version. Identifiers A, A, B give two items.
            oDrzewo.add(oGrupa, oPozycja.cOpis + " (" + oPozycja.cDataModyfikacji + ')', toValue(oPozycja));
            cOstatnioPokazany = oPozycja.cIdentyfikator;
        }
    }
}

}  // namespace

void wypelnijDrzewo(PoleRozgalezione& oDrzewo, std::span<const PozycjaZelvany> aPozycje, int nRok) {
    oDrzewo.clear();
    oDrzewo.lAutoRozwin = true;
    while (!aPozycje.empty()) {
        const PozycjaZelvany& oPierwsza = aPozycje.front();
        // The program's entry has no person, so it is cut off by itself and its empty key is not
        // compared with anyone's.
        const Pozycje aRazem =
            oPierwsza.nRodzaj == Rodzaj::program ? aPozycje.first(1) : pozycjePierwszejOsoby(aPozycje);
        if (oPierwsza.nRodzaj == Rodzaj::program)
            oDrzewo.add(nullptr, "Uruchom program Zelvana " + STRTRIM(nRok), toValue(oPierwsza));
        else if (oPierwsza.nRodzaj == Rodzaj::wspolnik && aRazem.size() == 1)
            oDrzewo.add(nullptr, "Utwórz nowe zeznanie dla " + oPierwsza.cOsoba, toValue(oPierwsza));
        else
            dodajGrupe(oDrzewo, aRazem);
        // Only the view shrinks; the caller's entries stay as they are.
        aPozycje = aPozycje.subspan(aRazem.size());
    }
    oDrzewo.SelectFirstItem();
}

}  // namespace vostrel
