/*
 * Replaces known names in braces, whatever their case, and leaves inserted text, unknown names and
 * unclosed braces as they are.
 */
#include "support/messages.hpp"

namespace vostrel {
namespace {

TEST(Placeholders, AreReplacedOnceAndOnlyWhenKnown) {
    const Receiver expander = Receiver("ZAMIENZMIENNE")("new");
    expander("dodaj", "NUMER", "7/{ROK}");
    expander("dodaj", "ROK", "2024");
    EXPECT_EQ(expander("ZmienTekst", "ROK} {numer} z {{ROK}} {INNA} {ROK"), "ROK} 7/{ROK} z {2024} {INNA} {ROK");
}

}  // namespace
}  // namespace vostrel
