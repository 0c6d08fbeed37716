/*
 * Finds the account, the settlement value and the event description for a symbol from the rules in
 * `REGKS`. Each of the three methods checks the firm's switches, then runs its own search, which
 * reads the symbol's rules, sorts them and takes the first whose condition holds.
 */
#include "accounting/posting_rules.hpp"

#include <algorithm>
#include <vector>

#include "accounting/posting_condition.hpp"
#include "platform/application/firm.hpp"
#include "platform/morwal/queries.hpp"
#include "platform/runtime/text.hpp"

namespace vostrel::KsiegowanieAutomatyczne {
namespace {

struct Regula {
    std::string cWarunek;
    Decimal nKonto;
    Decimal nRozrachunek;
    std::string cOpis;
};

/// The greatest condition first, which leaves the empty one for last.
std::vector<Regula> regulySymbolu(std::string_view cSymbol) {
    std::vector<Regula> aReguly;
    for (const RowView& regula : XQL("FROM REGKS WHERE SYMBOL={1}", cSymbol))
        aReguly.push_back(
            {regula.text("WARUNEK"), regula.number("KONTO"), regula.number("ROZRACH"), regula.text("OPIS")});
    // A blank condition always holds, so it must come after the others or they would never be
    // tried. Trailing blanks are dropped so that a condition of blanks sorts as empty: "", "A",
    // "B" become "B", "A", "". Equal conditions keep the order of the query.
    std::ranges::stable_sort(aReguly, std::greater(),
                             [](const Regula& regula) { return withoutTrailingBlanks(regula.cWarunek); });
    return aReguly;
}

/// An empty rule when none holds.
Regula wyszukaj(std::optional<std::string_view> cSymbol, std::optional<std::string_view> cKlient) {
    if (!cSymbol || isBlank(*cSymbol))
        return {};
    // The first match ends the search even if its account is 0, so a later rule cannot fill in
    // what it leaves out.
    for (const Regula& regula : regulySymbolu(*cSymbol))
        if (warunekSpelniony(regula.cWarunek, cKlient.value_or("")))
            return regula;
    return {};
}

}  // namespace

Decimal ksiegowanie(std::optional<std::string_view> cSymbol, std::optional<std::string_view> cKlient) {
    return oFirma().ksiegowanieAutomatyczne ? wyszukaj(cSymbol, cKlient).nKonto : 0;
}

Decimal rozrachunki(std::optional<std::string_view> cSymbol, std::optional<std::string_view> cKlient) {
    return oFirma().rozrachunkiAutomatyczne ? wyszukaj(cSymbol, cKlient).nRozrachunek : 0;
}

std::string opisZdarzenia(std::optional<std::string_view> cSymbol, std::optional<std::string_view> cKlient) {
    const bool lWlaczone = oFirma().ksiegowanieAutomatyczne || oFirma().rozrachunkiAutomatyczne;
    return lWlaczone ? wyszukaj(cSymbol, cKlient).cOpis : "";
}

}  // namespace vostrel::KsiegowanieAutomatyczne
