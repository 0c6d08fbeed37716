/*
 * Turns dates, month codes and plain month numbers into one pair of year and month, shifts it, and
 * writes it back as a code or a name.
 */
#include "fixedassets/months.hpp"

#include <algorithm>
#include <cstdint>

#include "library/defaults.hpp"
#include "platform/application/variables.hpp"
#include "platform/runtime/number_text.hpp"
#include "platform/runtime/text.hpp"

namespace vostrel {
namespace {

std::string kodPrzesuniety(const Value& xMiesiac, std::optional<int> nRok, int nMiesiecy) {
    const Miesiac miesiac = xMiesiac.isDate()   ? Miesiac::zDaty(xMiesiac.date())
                            : xMiesiac.isText() ? Miesiac::zKodu(xMiesiac.text())
                                                : Miesiac{lubRokKsiegowy(nRok), xMiesiac.integer()};
    // Tested before the shift, as month 0 would otherwise turn into December of the year before.
    // Month 13 of 2024 passes and becomes "202501".
    return miesiac.nMiesiac > 0 ? (miesiac + nMiesiecy).kod() : "";
}

}  // namespace

Miesiac Miesiac::zKodu(std::string_view cKod) {
    constexpr int nNajwiecejCyfr = 9;  // what an int is sure to hold
    // The month is read from the fifth character on, so "20243" also means March 2024.
    return {leadingNumber(left(cKod, 4)).toInt(), leadingNumber(substring(cKod, 5, nNajwiecejCyfr)).toInt()};
}

Miesiac Miesiac::operator+(int nMiesiecy) const {
    const std::int64_t nKolejny = std::int64_t{nRok} * 12 + nMiesiac - 1 + nMiesiecy;
    // The remainder of a negative number is negative in C++, hence the second step. January 2024
    // less one month is 24287, which gives 11 here, and so December 2023.
    const std::int64_t nWRoku = (nKolejny % 12 + 12) % 12;
    return {static_cast<int>((nKolejny - nWRoku) / 12), static_cast<int>(nWRoku) + 1};
}

std::string Miesiac::kod() const {
    return zeroPadded(nRok, 4) + zeroPadded(nMiesiac, 2);
}

std::string Miesiac::nazwa() const {
    return MiesiacE().at(std::clamp(nMiesiac, 1, 12)).text();
}

std::string FunkcjeAmortyzacji::SlownyMiesiacAmortyzacji(std::string_view cKod) {
    return Miesiac::zKodu(cKod).nazwa() + ' ' + trim(left(cKod, 4));
}

std::string FunkcjeAmortyzacji::NumerycznyMiesiacAmortyzacji(const Value& xMiesiac, std::optional<int> nRok) {
    return kodPrzesuniety(xMiesiac, nRok, 0);
}

std::string FunkcjeAmortyzacji::NastepnyNumerycznyMiesiacAmortyzacji(const Value& xMiesiac, std::optional<int> nRok) {
    return kodPrzesuniety(xMiesiac, nRok, 1);
}

}  // namespace vostrel
