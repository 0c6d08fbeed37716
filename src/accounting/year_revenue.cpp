/*
 * Picks one of two host calculations for a year's revenue, by the RYCZALT flag in that year's row
 * of FIRMA. Two checks come first, the list of years with data and then the row itself; when
 * either fails, the user gets a message and the caller an empty value.
 */
#include "accounting/year_revenue.hpp"

#include <algorithm>

#include "parties/years.hpp"
#include "platform/morwal/dates.hpp"
#include "platform/morwal/messages.hpp"
#include "platform/morwal/numbers.hpp"
#include "platform/morwal/queries.hpp"
#include "platform/runtime/runtime.hpp"

namespace vostrel::FunkcjeKsiegowe {
namespace {

Value niepowodzenie(int nRok, const std::string& cPowod) {
    NIEPOWODZENIE("Nie można obliczyć kwoty przychodu za rok " + STRTRIM(nRok) + ". " + cPowod);
    return {};
}

/// None for a year without the firm's settings.
std::optional<bool> czyRokRyczaltu(int nRok) {
    if (const Query firma = XQL("FROM FIRMA WHERE ROK={1}", nRok))
        return firma->logical("RYCZALT");
    return std::nullopt;
}

Value przychodZKsiegi(int nRok) {
    const Value oObliczenia = classObject("DochodRocznyObliczenia").send("new", nRok);
    oObliczenia.object()->send("przygotuj");
    return oObliczenia.object()->send("nPrzychod");
}

}  // namespace

Value przychodRoku(int nRok, std::optional<bool> lPierwszaOpcja, std::optional<bool> lDrugaOpcja) {
    // The binary search needs the list of years in ascending order; on another order it could miss
    // a year that is there.
    if (!std::ranges::binary_search(DaneRoczne::dostepneLata(), nRok))
        return niepowodzenie(nRok, "Brak wprowadzonych danych.");
    const std::optional<bool> lRyczalt = czyRokRyczaltu(nRok);
    // Tests whether the row was found, not the flag: a year whose flag is false passes here.
    if (!lRyczalt)
        return niepowodzenie(nRok, "Nie można odnaleźć roku.");
    if (!*lRyczalt)
        return przychodZKsiegi(nRok);
    return classObject("EwidencjaPrzychodow")
        .send("przychodZaOkres", PIERWSZYDZIENROKU(nRok), OSTATNIDZIENROKU(nRok), 0, lPierwszaOpcja.value_or(true),
              lDrugaOpcja.value_or(true));
}

}  // namespace vostrel::FunkcjeKsiegowe
