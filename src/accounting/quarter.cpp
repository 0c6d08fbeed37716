/*
 * Finds the quarter by upper bounds alone, and looks its name up by that number less one: month 5
 * gives 2 and "drugi".
 */
#include "accounting/quarter.hpp"

#include <array>

namespace vostrel {

int RozliczenieKwartalne::Kwartal(const Decimal& nMiesiac) {
    if (nMiesiac <= 3)
        return 1;
    if (nMiesiac <= 6)
        return 2;
    return nMiesiac <= 9 ? 3 : 4;
}

std::string_view RozliczenieKwartalne::KwartalSlownie(const Decimal& nMiesiac) {
    constexpr std::array aSlownie{"pierwszy", "drugi", "trzeci", "czwarty"};
    return aSlownie.at(static_cast<std::size_t>(Kwartal(nMiesiac)) - 1);
}

}  // namespace vostrel
