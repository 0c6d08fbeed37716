/*
 * Builds search keys by joining parts brought to set widths, so that each part begins at a known
 * position.
 */
#include "warehouse/keys.hpp"

#include "library/search_keys.hpp"
#include "platform/morwal/texts.hpp"
#include "platform/runtime/number_text.hpp"
#include "platform/runtime/text.hpp"

namespace vostrel::FunkcjeMagazynu {
namespace {

constexpr int cyfryRoku = 4;
constexpr int cyfryMiesiaca = 2;
constexpr int cyfryNumeru = 5;

std::string kluczZSymbolem(const KluczMagazynowy& klucz, const std::string& cSymbol) {
    // Year 2024, symbol "FV", month 11 and number 20345 give "2024FV1120345".
    return rightAligned(klucz.nRok, cyfryRoku) + cSymbol + rightAligned(klucz.nMiesiac, cyfryMiesiaca) +
           rightAligned(klucz.nNumer, cyfryNumeru);
}

}  // namespace

std::string kluczDokumentu(const KluczMagazynowy& dokument) {
    return kluczZSymbolem(dokument, padRight(dokument.cSymbol, SzerokoscKlucza::symbol));
}

std::string indeksDokumentu(const KluczMagazynowy& dokument) {
    // Each "+" becomes one blank, so the symbol keeps its length and the key its width.
    return kluczDokumentu({dokument.nRok, replaceAll(dokument.cSymbol, "+", " "), dokument.nMiesiac, dokument.nNumer});
}

std::string kluczZamowienia(const KluczMagazynowy& zamowienie) {
    // Unlike in `kluczDokumentu` the symbol is not padded, so its length shifts the month and
    // number.
    return kluczZSymbolem(zamowienie, zamowienie.cSymbol);
}

std::string kluczSzablonu(std::string_view cNazwa) {
    return FILL(cNazwa, SzerokoscKlucza::nazwaSzablonu);
}

std::string kluczTowaru(std::string_view cMagazyn, std::string_view cIndeks) {
    // Without the fill, warehouse "A" with index "BC" would give the same key as "AB" with "C".
    return FILL(cMagazyn, SzerokoscKlucza::magazyn) + FILL(cIndeks, SzerokoscKlucza::indeksTowaru);
}

std::string kluczNormProdukcji(std::string_view cMagazynWyrobu, std::string_view cIndeksWyrobu,
                               std::string_view cMagazynSkladnika, std::string_view cIndeksSkladnika) {
    // The product comes first, so all components of one product share a prefix.
    return kluczTowaru(cMagazynWyrobu, cIndeksWyrobu) + kluczTowaru(cMagazynSkladnika, cIndeksSkladnika);
}

}  // namespace vostrel::FunkcjeMagazynu
