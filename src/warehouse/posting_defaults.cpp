/*
 * Looks up the posting scheme and flat tax rate, first on the item's record and then on its
 * warehouse; a missing warehouse gives an empty scheme or a rate of 0.
 */
#include "warehouse/posting_defaults.hpp"

namespace vostrel::FunkcjeMagazynu {
namespace {

Query wierszMagazynu(std::string_view cMagazyn) {
    return XQL("FROM MAGAZYN WHERE MAGAZYN={1}", cMagazyn);
}

}  // namespace

std::string schematKsiegowaniaMagazynu(std::string_view cMagazyn) {
    const Query magazyn = wierszMagazynu(cMagazyn);
    return magazyn ? magazyn->text("SCHEMATKS") : "";
}

Decimal stawkaRyczaltuMagazynu(std::string_view cMagazyn) {
    const Query magazyn = wierszMagazynu(cMagazyn);
    return magazyn ? magazyn->number("STAWKAR") : 0.00_dec;
}

std::string schematKsiegowaniaTowaru(const KluczTowaru& towar) {
    // The warehouse is queried only if the item has no record or its field is empty, so a value on
    // the item wins.
    if (const Query kartoteka = towar.kartoteka(); kartoteka && !kartoteka->empty("SCHEMATKS"))
        return kartoteka->text("SCHEMATKS");
    return schematKsiegowaniaMagazynu(towar.cMagazyn);
}

Decimal stawkaRyczaltuTowaru(const KluczTowaru& towar) {
    if (const Query kartoteka = towar.kartoteka(); kartoteka && !kartoteka->empty("STAWKAR"))
        return kartoteka->number("STAWKAR");
    return stawkaRyczaltuMagazynu(towar.cMagazyn);
}

}  // namespace vostrel::FunkcjeMagazynu
