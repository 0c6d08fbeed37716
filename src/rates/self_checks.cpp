// The worked examples that a host can ask the library to check on itself.

#include "library/publishing.hpp"
#include "platform/morwal/xunit.hpp"
#include "rates/vat_matching.hpp"

namespace vostrel {

VOSTREL_CLASS(STAWKIVATXUNIT, "StawkiVATXUnit", c) {
    c.inherits("XUnit");
    c.instanceMethod("jakoKombinacjaStawek", [] {
        const auto aCzesci = StawkiVAT::jakoKombinacjaStawek(3279, 412.62_dec, {Date(2020, 1, 1)});
        return XUnit::assertEqual(Array{Array{1002, 230.46_dec, 23}, Array{2277, 182.16_dec, 8}}, toValue(aCzesci));
    });
}

}  // namespace vostrel
