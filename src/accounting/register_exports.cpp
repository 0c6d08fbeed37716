/*
 * Publishes the register functions, their shared variables and the register field to the host by
 * name. The functions go out as they are, while the field's init passes through an adapter that
 * converts the host's arrays and writes the extended rectangle back into them. The names are plain
 * strings here, so renaming a C++ function leaves the host's name for it unchanged.
 */
#include "accounting/register_choice.hpp"
#include "accounting/register_field.hpp"
#include "accounting/registers.hpp"
#include "library/publishing.hpp"

namespace vostrel {
namespace {

/// The host finds the extended rectangle in the arrays that it passed.
PoleNumeruEwidencji& initPola(Self<PoleNumeruEwidencji> oPole, const Control::Parent& oRodzic, const Array& aMiejsce,
                              const Array& aRozmiar, std::optional<bool> lPokazywanie) {
    // Position and Extent are built as new values, so what init does to them does not reach the
    // host's arrays by itself.
    oPole->init(oRodzic, fromValue<Position>(aMiejsce), fromValue<Extent>(aRozmiar), lPokazywanie);
    // Element 2 is y in one array and the height in the other. The first elements stay as passed,
    // because the extension for the list is vertical only.
    aMiejsce.at(2) = oPole->currentPos().y;
    aRozmiar.at(2) = oPole->currentSize().height;
    return oPole.object;
}

}  // namespace

VOSTREL_CLASS(EWIDENCJE, "Ewidencje", c) {
    using namespace Ewidencje;
    // The `auto&` return type matters in these four: with plain `auto` each lambda would give out
    // a copy instead of the variable that the library reads.
    c.variable(
        "EwidencjeAktywne", []() -> auto& { return zmienne().EwidencjeAktywne; });
    c.variable(
        "PokazNumerEwidencji", []() -> auto& { return zmienne().PokazNumerEwidencji; });
    c.variable(
        "NumerEwidencji", []() -> auto& { return zmienne().NumerEwidencji; });
    c.variable(
        "OpisEwidencji", []() -> auto& { return zmienne().OpisEwidencji; });
    c.method("InitClass", InitClass);
    c.method("OdczytajEwidencje", OdczytajEwidencje);
    c.method("FaktycznyNumerEwidencji", FaktycznyNumerEwidencji);
    c.method("CzyPowinienPokazacNumer", CzyPowinienPokazacNumer);
    c.method("PelenNumer", PelenNumer);
    c.method("KrotkiNumer", KrotkiNumer);
    // These three return while the window is still open, so a host gets the choice from the
    // variables or its callback, not from a result.
    c.method("Zmien", Zmien);
    c.method("ZmienPokazywana", ZmienPokazywana);
    c.method("Wybierz", Wybierz);
    c.method("BrakEwidencji", BrakEwidencji);
    c.method("WszystkieEwidencje", WszystkieEwidencje);
    c.method("DomyslnaEwidencja", DomyslnaEwidencja);
    c.method("CzyEwidencja", CzyEwidencja);
    c.method("CzyBrakEwidencji", CzyBrakEwidencji);
    c.method("CzyWszystkieEwidencje", CzyWszystkieEwidencje);
    c.method("CzyZgadzaSieEwidencja", CzyZgadzaSieEwidencja);
}

// The published name is the one that className() returns, and the two have to change together.
VOSTREL_CLASS(POLENUMERUEWIDENCJI, "PoleNumeruEwidencji", c) {
    c.inherits("PoleZwijane").constructor<PoleNumeruEwidencji>();
    c.instanceMethod("init", initPola);
    c.chained("create", &PoleNumeruEwidencji::create);
    c.chained("ustawDana", &PoleNumeruEwidencji::ustawDana);
    c.method("pobierzDana", &PoleNumeruEwidencji::pobierzDana);
    c.method("pobierzNumerEwidencji", &PoleNumeruEwidencji::pobierzNumerEwidencji);
    c.method("pobierzPokazNumerEwidencji", &PoleNumeruEwidencji::pobierzPokazNumerEwidencji);
    c.method("domyslna", &PoleNumeruEwidencji::domyslna);
    c.method("opis", &PoleNumeruEwidencji::opis);
}

}  // namespace vostrel
