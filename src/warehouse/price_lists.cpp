/*
 * Works out a contractor's price for an item in stages: the contractor's record gives a level and
 * a group, the item or the caller gives the four prices, and the price lists then adjust them. The
 * prices travel through these stages in one shared array that is overwritten in place, so the
 * order of the lists affects the result. The cached entry point wraps the same calculation and
 * keeps its answers in a class-wide cache.
 */
#include "warehouse/price_lists.hpp"

#include <algorithm>

#include "library/class_variables.hpp"
#include "parties/contractor_source.hpp"
#include "platform/morwal/data_folders.hpp"
#include "platform/morwal/errors.hpp"
#include "platform/runtime/text.hpp"
#include "platform/tekra/cache.hpp"

namespace vostrel::FunkcjeMagazynu {
namespace {

struct ZapamietaneCeny {
    static constexpr std::string_view owner = "FunkcjeMagazynu";

    Cache<Value> oCache{60};
};

struct WarunkiKontrahenta {
    int nPoziom = 1;
    std::string cGrupa;
};

WarunkiKontrahenta warunkiKontrahenta(const Value& xKontrahent) {
    const Query klient = xKontrahent.isText() ? Kontrahent::wierszKartoteki(xKontrahent.text()) : Query();
    if (!klient)
        return {};
    // The stored preference counts from 0: 2 means level 3, and a value of 9 is held to level 4.
    // Without a contractor's record, level 1 and a blank group apply.
    return {std::clamp(klient->integer("PREF_CENA") + 1, 1, poziomyCen), klient->text("GRUPA_K")};
}

std::array<Decimal, poziomyCen> ceny(const RowView& wiersz) {
    return {wiersz.number("CENA"), wiersz.number("CENA2"), wiersz.number("CENA3"), wiersz.number("CENA4")};
}

Array cenyTowaru(const KluczTowaru& towar) {
    const Query kartoteka = towar.kartoteka();
    // An item without a record still gets four prices, all 0, because the lists and the choice of
    // level need every slot.
    return toValue(kartoteka ? ceny(*kartoteka) : std::array<Decimal, poziomyCen>()).array();
}

/// The list of a group or of a contractor, whichever the field names.
void uwzglednijCennikOdbiorcy(const Array& aCeny, const std::string& cPole, std::string_view cOdbiorca,
                              const KluczTowaru& towar) {
    // A blank would find the rows of the other kind, which leave this field blank.
    if (isBlank(cOdbiorca))
        return;
    // The field name is joined into the query text, so it must stay a fixed name from the code;
    // the values go in as parameters.
    const std::string cZapytanie = "FROM CENNIK WHERE " + cPole + "={1} AND MAGAZYN={2} AND INDEX={3}";
    if (const Query cennik = XQL(cZapytanie, cOdbiorca, towar.cMagazyn, towar.cIndeks))
        uwzglednijCennik(aCeny, ceny(*cennik),
                         {cennik->text("TYP"), cennik->text("TYP2"), cennik->text("TYP3"), cennik->text("TYP4")});
}

// From a price of 10, a value of 2 gives 12 for "W", 10.2 for "P" and 2 for any other kind, a
// blank one included.
Decimal wedlugCennika(const Decimal& nCena, const Decimal& nWartosc, std::string_view cRodzaj) {
    if (sameText(cRodzaj, "W"))
        return nCena + nWartosc;
    return sameText(cRodzaj, "P") ? nCena * (100 + nWartosc) / 100 : nWartosc;
}

/// Arrays are shared, and a caller that changes its answer must not change the remembered one.
Value kopia(const Value& xCena) {
    return xCena.isArray() ? Array(xCena.array().elements()) : xCena;
}

}  // namespace

Value preferowanaCena(const PytanieOCene& pytanie) {
    const int nPoziom = pytanie.nPoziom.value_or(0);
    if (nPoziom < 0 || nPoziom > poziomyCen)
        RAISEERROR("Nieobsługiwany poziom ceny " + std::to_string(nPoziom) + ". Dozwolone są poziomy od 0 do 4.");

    const WarunkiKontrahenta warunki = warunkiKontrahenta(pytanie.xKontrahent);
    const KluczTowaru towar = pytanie.towar.lubPusty();
    // An empty array counts as left out.
    const Array aCeny = pytanie.aCeny && !pytanie.aCeny->empty() ? *pytanie.aCeny : cenyTowaru(towar);
    // The group's list must come first. From 100, a group "P" of -10 and an own "W" of 5 give 95;
    // the other way round they would give 94.5.
    uwzglednijCennikOdbiorcy(aCeny, "GRUPA_K", warunki.cGrupa, towar);
    if (pytanie.xKontrahent.isText() && !pytanie.lBezWlasnego.value_or(false))
        uwzglednijCennikOdbiorcy(aCeny, "NAZWA_SKR", pytanie.xKontrahent.text(), towar);

    if (pytanie.lWszystkie.value_or(false))
        return aCeny;
    // Level 0 got past the range check because it stands for the contractor's preferred level.
    return aCeny.at(nPoziom != 0 ? nPoziom : warunki.nPoziom);
}

Value preferowanaCenaCached(Arguments aArgumenty, const PytanieOCene& pytanie) {
    // The root folder opens the key, so equal arguments under different folders get separate
    // entries. The key is built before the calculation, which may change an array among the
    // arguments.
    std::string cKlucz = KatalogKorzenia();
    for (const Value& xArgument : aArgumenty)
        cKlucz += ", " + literal(xArgument);

    Cache<Value>& oCache = classVariables<ZapamietaneCeny>().oCache;
    if (const std::optional<Value> xZapamietana = oCache.getItem(cKlucz); xZapamietana && !xZapamietana->empty())
        return kopia(*xZapamietana);
    Value xCena = preferowanaCena(pytanie);
    oCache.setItem(cKlucz, kopia(xCena));
    return xCena;
}

Array uwzglednijCennik(const Array& aCeny, const std::array<Decimal, poziomyCen>& aWartosci,
                       const std::array<std::optional<std::string>, poziomyCen>& aRodzaje) {
    for (std::size_t i = 0; i < aWartosci.size(); ++i) {
        // The host's array counts from 1. The reference writes into the shared elements, so the
        // caller sees the new prices although aCeny is const.
        Value& xCena = aCeny.at(static_cast<int>(i) + 1);
        xCena = wedlugCennika(xCena.number(), aWartosci[i], aRodzaje[i].value_or(""));
    }
    return aCeny;
}

}  // namespace vostrel::FunkcjeMagazynu
