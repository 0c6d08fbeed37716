/*
 * Fills the drop-down field with VAT rates and converts between item positions and rate keys. The
 * field stores no keys: each conversion rebuilds the sorted list, so it must be given the
 * selection that filled the field, or positions will point at other rates.
 */
#include "rates/vat_drop_down.hpp"

#include <algorithm>
#include <functional>
#include <vector>

#include "library/vat_rate_keys.hpp"
#include "platform/morwal/errors.hpp"

namespace vostrel {
namespace {

/// The rates in the order in which they are offered.
std::vector<StawkaVAT> Sort(std::span<const StawkaVAT> aStawki) {
    // Sorting needs a copy, as `Stawki` gives a read-only view of the shared list.
    std::vector<StawkaVAT> aOferowane(aStawki.begin(), aStawki.end());
    // The kind outweighs the percentage: 23% scores 223, the zero rate 200, exempt 100 and not
    // subject 0. This holds for percentages below 100. The stable sort keeps a transitional copy
    // ahead of an ordinary rate with the same score.
    std::ranges::stable_sort(aOferowane, std::greater(), [](const StawkaVAT& stawka) {
        return stawka.nWartosc + 100 * static_cast<int>(stawka.rodzaj);
    });
    return aOferowane;
}

}  // namespace

void StawkiVAT::wypelnijPole(Object& oPole, std::optional<Date> dData, std::optional<bool> lPrzejsciowe,
                             const std::optional<TypTransakcji>& typ, const std::optional<std::string>& cKraj,
                             std::optional<bool> lTechniczna) {
    const bool lPlaciNabywca = typ && typ->podatnikiemJestNabywca();
    for (const StawkaVAT& stawka : Sort(Stawki({dData, 0, lPrzejsciowe, typ, cKraj}))) {
        // Under reverse charge the item changes its text but not its place, so its position still
        // leads to the same key.
        const bool lOdwrotneObciazenie = lPlaciNabywca && stawka.nKlucz == KluczStawki::niePodlega;
        oPole.send("addItem", lOdwrotneObciazenie ? "Odwrotne obciążenie" : stawka.cOpis);
    }
    if (lTechniczna.value_or(false))
        oPole.send("addItem", "0% techniczne");
}

int StawkiVAT::wPoluZwijanym(int nKlucz, const WyborStawek& wybor) {
    const std::vector<StawkaVAT> aOferowane = Sort(Stawki(wybor));
    const auto znaleziona = std::ranges::find(aOferowane, nKlucz, &StawkaVAT::nKlucz);
    return znaleziona == aOferowane.end() ? 1 : static_cast<int>(znaleziona - aOferowane.begin()) + 1;
}

int StawkiVAT::zPolaZwijanego(std::optional<int> nPozycja, const WyborStawek& wybor) {
    if (!nPozycja || *nPozycja == 0)
        return KluczStawki::A;
    const std::vector<StawkaVAT> aOferowane = Sort(Stawki(wybor));
    // The range is checked before the subtraction and the cast to an unsigned index.
    if (*nPozycja < 0 || *nPozycja > std::ssize(aOferowane))
        RAISEERROR("Lista stawek VAT nie ma pozycji " + std::to_string(*nPozycja));
    return aOferowane[static_cast<std::size_t>(*nPozycja - 1)].nKlucz;
}

}  // namespace vostrel
