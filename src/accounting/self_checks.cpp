// The worked examples that a host can ask the library to check on itself.

#include <algorithm>
#include <array>

#include "accounting/quarter.hpp"
#include "library/publishing.hpp"
#include "platform/morwal/xunit.hpp"

namespace vostrel {

VOSTREL_CLASS(ROZLICZENIEKWARTALNEXUNIT, "RozliczenieKwartalneXUnit", c) {
    c.inherits("XUnit");
    c.instanceMethod("kwartal", [] {
        int nMiesiac = 0;
        return std::ranges::all_of(std::array{1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4}, [&](int nKwartal) {
            return XUnit::assertEqual(nKwartal, RozliczenieKwartalne::Kwartal(++nMiesiac));
        });
    });
}

}  // namespace vostrel
