/*
 * Gives the identifier checks their shared steps: stripping separators, reading one digit and
 * summing weighted digits.
 */
#include "parties/check_digits.hpp"

#include "platform/runtime/number_text.hpp"
#include "platform/runtime/text.hpp"

namespace vostrel {

std::string bezSeparatorow(std::string_view cNumer) {
    return without(cNumer, "- ");
}

int cyfra(std::string_view cNumer, int nPozycja) {
    return leadingNumber(substring(cNumer, nPozycja, 1)).toInt();
}

int sumaWazona(std::string_view cNumer, std::span<const int> aWagi) {
    int nSuma = 0;
    int nPozycja = 0;
    // Positions count from 1, hence the increment first: weights 2 and 3 on "45" give 2*4 + 3*5 =
    // 23.
    for (const int nWaga : aWagi)
        nSuma += nWaga * cyfra(cNumer, ++nPozycja);
    return nSuma;
}

}  // namespace vostrel
