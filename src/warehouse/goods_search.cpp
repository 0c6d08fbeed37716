/*
 * Looks goods up in `TOWAR`, either by the full key of warehouse and index or by the first
 * identifier that gives a match.
 */
#include "warehouse/goods_search.hpp"

#include "platform/runtime/text.hpp"

namespace vostrel::FunkcjeMagazynu {

std::vector<ZnalezionyWiersz> wyszukajTowar(const KluczTowaru& klucz) {
    std::vector<ZnalezionyWiersz> aTowary;
    // Just the record number is kept, so the result does not depend on the query staying open.
    for (const RowView& towar : klucz.kartoteka())
        aTowary.push_back({"TOWAR", towar.recordNumber()});
    return aTowary;
}

std::string nazwaTowaru(const KluczTowaru& klucz) {
    const Query towar = klucz.kartoteka();
    return towar ? towar->trimmed("NAZWA") : "";
}

}  // namespace vostrel::FunkcjeMagazynu

namespace vostrel::Towar {

std::optional<KluczTowaru> znajdz(std::optional<std::string_view> cKodKreskowy, std::optional<std::string_view> cIndeks,
                                  std::optional<std::string_view> cNazwa) {
    // The order of the pairs is the order of precedence. The field name comes from this fixed
    // list, while the sought value is passed as a parameter.
    for (const auto& [cPole, cSzukany] : {std::pair{"EAN13", cKodKreskowy}, {"INDEX", cIndeks}, {"NAZWA", cNazwa}}) {
        if (isBlank(cSzukany.value_or("")))
            continue;
        if (const Query towar = XQL("FROM TOWAR WHERE " + std::string(cPole) + "={1}", cSzukany))
            return KluczTowaru::zWiersza(*towar);
    }
    return std::nullopt;
}

}  // namespace vostrel::Towar
