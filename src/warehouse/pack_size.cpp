/*
 * Finds a quantity and unit in the free text of a goods name, and from them works out a price per
 * base unit. The name is cut at blanks and its words are tried from left to right, each together
 * with the one after it, until one reads as a pack. The price function uses that search only when
 * the unit of sale is not in the unit table.
 */
#include "warehouse/pack_size.hpp"

#include <algorithm>
#include <array>

#include "platform/runtime/number_text.hpp"
#include "platform/runtime/text.hpp"

namespace vostrel::Towar {
namespace {

struct Jednostka {
    std::string_view cSymbol;
    std::string_view cGlowna;
    int nWGlownej;  ///< how many make one base unit
};

// Symbols are matched exactly and in upper case, so callers pass the text through upper() first.
constexpr std::array<Jednostka, 6> aJednostki{{
    {"G", "kg", 1000},
    {"KG", "kg", 1},
    {"M", "m", 1},
    {"CM", "m", 100},
    {"ML", "l", 1000},
    {"L", "l", 1},
}};

/// A longer run of digits is some code, and would overflow the arithmetic.
constexpr std::size_t najdluzszaIlosc = 20;

const Jednostka* znanaJednostka(std::string_view cSymbol) {
    const auto* jednostka = std::ranges::find(aJednostki, cSymbol, &Jednostka::cSymbol);
    return jednostka == aJednostki.end() ? nullptr : jednostka;
}

// The text must not be empty. "4x85" gives 4 * 85 = 340 and "0,5" gives 0.5; factors after the
// second are not read.
Decimal odczytajIlosc(std::string_view cIlosc) {
    const std::vector<std::string> aCzynniki = split(replaceAll(cIlosc, ",", "."), "x");
    const Decimal nPierwszy = leadingNumber(aCzynniki[0]);
    return aCzynniki.size() == 1 ? nPierwszy : nPierwszy * leadingNumber(aCzynniki[1]);
}

std::optional<Opakowanie> opakowanieOdSlowa(std::string_view cSlowo, std::string_view cNastepne) {
    const std::string_view cIlosc = cSlowo.substr(0, cSlowo.find_first_not_of("0123456789,.x"));
    if (cIlosc.empty() || cIlosc.size() > najdluzszaIlosc)
        return std::nullopt;
    const std::string_view cReszta = cSlowo.substr(cIlosc.size());
    const std::string cJednostka = upper(cReszta.empty() ? cNastepne : cReszta);
    // Letters joined to the digits must be a known unit, or a product code such as "050CS" would
    // pass for a pack. A separate next word is taken as it is.
    if (cJednostka.empty() || (!cReszta.empty() && znanaJednostka(cJednostka) == nullptr))
        return std::nullopt;
    return Opakowanie{odczytajIlosc(cIlosc), cJednostka};
}

}  // namespace

std::optional<Opakowanie> znajdzJednostekMiary(std::string_view cNazwa) {
    // The added blank gives the last word an empty successor, so "4x85g" at the end of a name is
    // still tried, while a bare number there finds no unit.
    const std::vector<std::string> aSlowa = split(std::string(cNazwa) + ' ', " ");
    for (std::size_t i = 0; i + 1 < aSlowa.size(); ++i)
        if (auto opakowanie = opakowanieOdSlowa(aSlowa[i], aSlowa[i + 1]))
            return opakowanie;
    return std::nullopt;
}

std::optional<CenaZaJednostke> cenaZaJednostkeGlowna(const Decimal& nCena, std::string_view cJednostka,
                                                     std::string_view cNazwa) {
    const std::string cSprzedazy = upper(trim(cJednostka));
    const std::optional<Opakowanie> opakowanie =
        znanaJednostka(cSprzedazy) != nullptr ? Opakowanie{1, cSprzedazy} : znajdzJednostekMiary(cNazwa);
    // A quantity of 0 must stop here, because it is the divisor below.
    if (!opakowanie || opakowanie->nIlosc == 0)
        return std::nullopt;
    const Jednostka* jednostka = znanaJednostka(opakowanie->cJednostka);
    // Reached for a pack such as "10 szt", whose separate unit was accepted without being looked
    // up.
    if (jednostka == nullptr)
        return std::nullopt;
    // A price of 5 for 400 g gives 5 * 1000 / 400 = 12.5 per "kg".
    return CenaZaJednostke{nCena * jednostka->nWGlownej / opakowanie->nIlosc, jednostka->cGlowna};
}

}  // namespace vostrel::Towar
