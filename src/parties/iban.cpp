/*
 * Computes check digits and lays out account numbers as text. calculateCRC strips the separators,
 * turns letters into digits and gets its remainder from mod, which works through a long number
 * piece by piece.
 */
#include "parties/iban.hpp"

#include "parties/check_digits.hpp"
#include "platform/morwal/errors.hpp"
#include "platform/morwal/numbers.hpp"
#include "platform/runtime/number_text.hpp"
#include "platform/runtime/text.hpp"

namespace vostrel {
namespace {

/// Digits stay, "A" to "Z" become 10 to 35, and anything else is left out.
std::string jakoCyfry(std::string_view cTekst) {
    std::string cCyfry;
    for (const char cZnak : cTekst) {
        if (isDigit(cZnak))
            cCyfry += cZnak;
        else if (cZnak >= 'A' && cZnak <= 'Z')
            cCyfry += STRTRIM(cZnak - 'A' + 10);
    }
    return cCyfry;
}

}  // namespace

std::string IBAN::calculateCRC(std::string_view cNumer) {
    std::string cCzysty = unformat(cNumer);
    const bool lKrajowy = startsWithDigit(cCzysty);
    const std::string cIban = lKrajowy ? "PL" + cCzysty : cCzysty;
    if (length(cIban) < 4)
        return cCzysty;

    const std::string cKraj = left(cIban, 2);
    const std::string cRachunek = substring(cIban, 5);
    // The country and two zeros go behind the account. For the input 001 the account is 1 and PL
    // becomes 2521, so 1252100 mod 97 is 24, 98 - 24 is 74, and the result is 741.
    const Decimal nKontrolna = 98 - mod(jakoCyfry(cRachunek + cKraj + "00"), 97);
    return (lKrajowy ? "" : cKraj) + zeroPadded(nKontrolna, 2) + cRachunek;
}

Decimal IBAN::mod(const Value& xDzielna, const Decimal& nDzielnik) {
    constexpr int nPorcja = 6;
    std::string cDzielna = xDzielna.isNumber() ? STRTRIM(xDzielna.number()) : xDzielna.text();
    while (length(cDzielna) > nPorcja) {
        const std::string cReszta = STRTRIM(leadingNumber(left(cDzielna, nPorcja)) % nDzielnik);
        // Six digits give way to at most four characters, so each round shortens the text by two
        // or more and the loop ends. With 1252100, 125210 leaves 80, and then 800 leaves 24.
        if (length(cReszta) > 4)
            RAISEERROR("Can not mod " + cDzielna + " % " + nDzielnik.toString());
        cDzielna = cReszta + substring(cDzielna, nPorcja + 1);
    }
    return leadingNumber(cDzielna) % nDzielnik;
}

std::string IBAN::format(std::string_view cNumer) {
    const std::string cCzysty = unformat(cNumer);
    // A bare number of 26 digits becomes one pair and six fours.
    const int nPierwszaGrupa = startsWithDigit(cCzysty) ? 2 : 4;
    std::string cWynik = left(cCzysty, nPierwszaGrupa);
    for (int nPozycja = nPierwszaGrupa + 1; nPozycja <= length(cCzysty); nPozycja += 4)
        cWynik += ' ' + substring(cCzysty, nPozycja, 4);
    return cWynik;
}

std::string IBAN::unformat(std::string_view cNumer) {
    return bezSeparatorow(cNumer);
}

}  // namespace vostrel
