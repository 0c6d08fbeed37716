/*
 * Publishes two groups of options, the user's and those for printing, as objects whose fields the
 * host reads and sets by name. The bindings point straight at the fields, and the C++ accessors
 * give the same shared objects, so a change by either side is seen by the other.
 */
#include "platform/application/options.hpp"

#include "platform/runtime/module.hpp"
#include "platform/runtime/runtime.hpp"

namespace vostrel {
namespace {

void defineOptions(ClassBuilder& c) {
    c.constructor<OpcjeUzytkownika>();
    c.variable("darkMode", &OpcjeUzytkownika::darkMode);
    // A Setting rather than a string, so the host may store a value of any type; `text()` then
    // answers an empty text for one that is no text.
    c.variable("AktualizacjaKursyZrodlo", &OpcjeUzytkownika::AktualizacjaKursyZrodlo);
}

void definePrintSettings(ClassBuilder& c) {
    c.constructor<UstawieniaDruku>();
    // Until a number is set, `integer()` reads 0, which is none of the codes 1 to 4.
    c.variable("DrukowanaFakturaOryginalKopia", &UstawieniaDruku::DrukowanaFakturaOryginalKopia);
    c.variable("nFakturaPodatnikiemNabywcaDrukujStawkeNP", &UstawieniaDruku::nFakturaPodatnikiemNabywcaDrukujStawkeNP);
    c.variable("nFakturaPozaTerytoriumKrajuDrukujStawkeNP",
               &UstawieniaDruku::nFakturaPozaTerytoriumKrajuDrukujStawkeNP);
    c.variable("lFakturaDrukujBankDlaWszystkichKontWNaglowku",
               &UstawieniaDruku::lFakturaDrukujBankDlaWszystkichKontWNaglowku);
}

const Module exports([](Module& m) {
    m.defineClass("OpcjeUzytkownika", defineOptions);
    m.variable("Opcje", Opcje);
    m.defineClass("UstawieniaDruku", definePrintSettings);
    m.variable("MagDrukUstawieniaBiezace", MagDrukUstawieniaBiezace);
});

}  // namespace

OpcjeUzytkownika& Opcje() {
    return Runtime::state<OpcjeUzytkownika>();
}

UstawieniaDruku& MagDrukUstawieniaBiezace() {
    return Runtime::state<UstawieniaDruku>();
}

}  // namespace vostrel
