#include "annual/versions.hpp"

#include <algorithm>
#include <array>

namespace vostrel {

int ZVWersjaNaDuza(const Decimal& nWersja) {
    static constexpr std::array aOstatnieWersjeKrokow{3, 4, 5, 6, 10, 11, 14, 15, 18, 19, 20, 21, 22, 24, 25};
    // The steps 1 to 3 are exactly the versions 4, 5 and 6; a fraction around them belongs to the step after.
    constexpr int nKrokUlamkow = 4;
    const auto nKrok = static_cast<int>(
        std::ranges::count_if(aOstatnieWersjeKrokow, [&](int nOstatnia) { return nOstatnia < nWersja; }));
    return nKrok == 0 || nWersja.isWhole() ? nKrok : std::max(nKrok, nKrokUlamkow);
}

}  // namespace vostrel
