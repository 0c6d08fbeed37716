/*
 * Takes a PESEL apart by character position, counted from 1. Only normalizuj strips separators;
 * the other functions expect text that is already bare.
 */
#include "parties/pesel.hpp"

#include <array>

#include "parties/check_digits.hpp"
#include "platform/runtime/number_text.hpp"
#include "platform/runtime/text.hpp"

namespace vostrel {
namespace {

constexpr std::string_view cBrakNumeru = "99999999999";

/// Each further 20 added to the month stands for the next of these centuries.
constexpr std::array aStulecia{1900, 2000, 2100, 2200, 1800};

int paraCyfr(std::string_view cPesel, int nPozycja) {
    const std::string cPara = substring(cPesel, nPozycja, 2);
    // Text that does not start with a digit counts as 0, which as a month or day gives no valid
    // date.
    return startsWithDigit(cPara) ? leadingNumber(cPara).toInt() : 0;
}

}  // namespace

std::string PESEL::normalizuj(std::string_view cPesel) {
    // Only the length and the placeholder are tested, so a wrong check digit passes.
    const std::string cNumer = bezSeparatorow(cPesel);
    return length(cNumer) == nDlugosc && cNumer != cBrakNumeru ? cNumer : "";
}

Date PESEL::data(std::optional<std::string_view> cPesel) {
    if (!cPesel || length(*cPesel) < 6)
        return {};
    const int nMiesiac = paraCyfr(*cPesel, 3);
    // Two digits divided by 20 give at most 4, the last index. "558315..." has month 83: 83 / 20 =
    // 4 selects 1800 and 83 % 20 = 3 is March, hence 15 March 1855.
    const int nStulecie = aStulecia.at(static_cast<std::size_t>(nMiesiac / 20));
    return {nStulecie + paraCyfr(*cPesel, 1), nMiesiac % 20, paraCyfr(*cPesel, 5)};
}

std::string PESEL::plec(std::optional<std::string_view> cPesel) {
    if (!cPesel || length(*cPesel) != nDlugosc || !isDigits(substring(*cPesel, 10, 1)))
        return " ";
    return cyfra(*cPesel, 10) % 2 == 0 ? "K" : "M";
}

bool PESEL::crc(std::string_view cPesel) {
    static constexpr std::array aWagi{1, 3, 7, 9, 1, 3, 7, 9, 1, 3};
    return length(cPesel) == nDlugosc && (sumaWazona(cPesel, aWagi) + cyfra(cPesel, nDlugosc)) % 10 == 0;
}

}  // namespace vostrel
