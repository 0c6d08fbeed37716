/*
 * Fills a drop-down with registers and translates between an item's position, counted from 1, and
 * a register number. The vector read in init serves the items, the selection and the getters
 * alike, so init comes first, then create, then ustawDana.
 */
#include "accounting/register_field.hpp"

namespace vostrel {
namespace {

constexpr int wysokoscListy = 180;

}  // namespace

void PoleNumeruEwidencji::init(const Parent& oRodzic, Position miejsce, Extent rozmiar,
                               std::optional<bool> lPokazywanie) {
    // Moves y and the height by the same amount to keep the top edge: y 50 with height 20 becomes
    // -130 with 200, and both end at 70.
    miejsce.y -= wysokoscListy;
    rozmiar.height += wysokoscListy;
    PoleZwijane::init(oRodzic, miejsce, rozmiar);
    aEwidencje_ = Ewidencje::OdczytajEwidencje(true, lPokazywanie);
    lPokazywanieEwidencji_ = lPokazywanie.value_or(false);
}

void PoleNumeruEwidencji::create() {
    for (const Ewidencje::Pozycja& pozycja : aEwidencje_)
        addItem(pozycja.tekst());
}

void PoleNumeruEwidencji::ustawDana(const Value& xNumer) {
    int nPozycja = 0;
    for (const Ewidencje::Pozycja& pozycja : aEwidencje_) {
        ++nPozycja;
        if (dana(pozycja) == xNumer)
            PoleZwijane::ustawDana(nPozycja);
    }
}

Ewidencje::Pozycja PoleNumeruEwidencji::wybrana() const {
    // Position 0 or one beyond the vector gives a default Pozycja, so the getters need no check of
    // their own.
    const auto nPozycja = static_cast<std::size_t>(PoleZwijane::pobierzDana());
    return nPozycja >= 1 && nPozycja <= aEwidencje_.size() ? aEwidencje_[nPozycja - 1] : Ewidencje::Pozycja{};
}

Value PoleNumeruEwidencji::dana(const Ewidencje::Pozycja& pozycja) const {
    return lPokazywanieEwidencji_ ? pozycja.xPokazywana : pozycja.nNumer;
}

}  // namespace vostrel
