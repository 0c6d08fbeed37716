/*
 * Cleans, checks and compares tax numbers as text. klucz and tenSam both build on normalizuj, but
 * only tenSam drops the prefix, so equal numbers can have different keys.
 */
#include "parties/nip.hpp"

#include <array>

#include "library/search_keys.hpp"
#include "parties/check_digits.hpp"
#include "platform/morwal/texts.hpp"
#include "platform/runtime/text.hpp"

namespace vostrel {

std::string NIP::normalizuj(std::string_view cNip, std::optional<bool> lBezPrefiksu) {
    const std::string cNumer = bezSeparatorow(cNip);
    return lBezPrefiksu.value_or(false) && cNumer.starts_with("PL") ? cNumer.substr(2) : cNumer;
}

bool NIP::crc(std::string_view cNip) {
    // Weights of the first nine digits. For 1111111111 the sum is 45, and 45 % 11 is 1, which
    // equals the tenth digit.
    static constexpr std::array aWagi{6, 5, 7, 2, 3, 4, 5, 6, 7};
    // A remainder of 10 equals no digit: such numbers are never issued.
    return length(cNip) == nDlugosc && sumaWazona(cNip, aWagi) % 11 == cyfra(cNip, nDlugosc);
}

std::string NIP::klucz(std::string_view cNip) {
    return FILL(normalizuj(cNip), SzerokoscKlucza::nip);
}

bool NIP::tenSam(std::string_view cPierwszy, std::string_view cDrugi) {
    return normalizuj(cPierwszy, true) == normalizuj(cDrugi, true);
}

}  // namespace vostrel
