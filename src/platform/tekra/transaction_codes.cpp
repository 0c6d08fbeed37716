/*
 * Offers the transaction type codes to the host as methods without arguments, each returning its
 * constant from the header: pozaTerytoriumKraju gives 4.
 */
#include "platform/tekra/transaction_codes.hpp"

#include "platform/runtime/module.hpp"

namespace vostrel {
namespace {

// A code added to the header reaches the host only once it has a line here.
void defineCodes(ClassBuilder& c) {
    using namespace PoleTypuTransakcji;
    c.method("pozaTerytoriumKraju", [] { return pozaTerytoriumKraju; });
    c.method("pozaTerytoriumKrajuArt100", [] { return pozaTerytoriumKrajuArt100; });
    c.method("wewnatrzwspolnotoweNabycieSrodkaTransportu", [] { return wewnatrzwspolnotoweNabycieSrodkaTransportu; });
    c.method("wewnatrzwspolnotoweNabyciePaliw", [] { return wewnatrzwspolnotoweNabyciePaliw; });
}

const Module exports([](Module& m) { m.defineClass("PoleTypuTransakcji", defineCodes); });

}  // namespace
}  // namespace vostrel
