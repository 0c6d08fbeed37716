/*
 * Makes identifiers for entries and looks up whether an identifier or an e-invoice reference is
 * already in use. A lookup walks back year by year from the newest one that the firm has, and
 * stops at the first match. Making an identifier involves no such lookup; a caller who needs it
 * unique must ask separately.
 */
#include "accounting/entry_identifiers.hpp"

#include <vector>

#include "library/search_keys.hpp"
#include "parties/years.hpp"
#include "platform/morwal/data_folders.hpp"
#include "platform/morwal/numbers.hpp"
#include "platform/morwal/queries.hpp"
#include "platform/morwal/tables.hpp"
#include "platform/morwal/texts.hpp"

namespace vostrel::FunkcjeKsiegowe {
namespace {

/// 0 when there is none. A backup named "20240131" is listed among the years, and would start a walk of millions.
int najnowszyRok() {
    constexpr int nNajwyzszy = 9999;
    std::vector<int> aLata = DaneRoczne::dostepneLata();
    std::erase_if(aLata, [](int nRok) { return nRok > nNajwyzszy; });
    return aLata.empty() ? 0 : aLata.back();
}

bool wystepujeWRoku(int nRok, const std::string& cPole, std::string_view cWartosc) {
    const auto jestW = [&](const std::string& cTabela) {
        // The table and field names become part of the query's text, so they come from literals in
        // this file; only the year and the value are bound.
        return XQLEXISTS("FROM " + cTabela + " WHERE ROK={1} AND " + cPole + "={2}", nRok, cWartosc);
    };
    return (nRok == RokKsiegowy() && jestW("IMPORT")) || jestW("DZIENNIK") || jestW("WPISY") || jestW("OBROTYD");
}

bool wystepuje(const std::string& cPole, std::string_view cWartosc) {
    // With accounting year 2024 and newest year 2025 this tries 2025, 2024 and 2023. With no years
    // at all it starts from 0 and never enters the loop.
    for (int nRok = najnowszyRok(); nRok >= RokKsiegowy() - 1; --nRok)
        if (wystepujeWRoku(nRok, cPole, cWartosc))
            return true;
    return false;
}

}  // namespace

std::string newUID() {
    constexpr std::size_t nDlugosc = 10;
    constexpr std::string_view cZnaki = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    std::string cUID;
    // The 62 characters have indexes 0 to 61, hence the minus one.
    while (cUID.size() < nDlugosc)
        cUID += cZnaki[static_cast<std::size_t>(RANDOM(static_cast<int>(cZnaki.size()) - 1))];
    return cUID;
}

void uzupelnijUIDJesliBrakuje(const RowView& wpis) {
    if (!wpis.empty("UID"))
        return;
    // Only under the lock does it show that another workstation was first.
    const Lock blokada = RECLOCK(wpis);
    if (!blokada || !wpis.empty("UID"))
        return;
    // Both fields go in one write, so a new identifier is not left beside an old `UID_SYNC`.
    std::vector<FieldValue> aPola{{"UID", newUID()}};
    if (wpis.has("UID_SYNC"))
        aPola.push_back({"UID_SYNC", 0});
    wpis.set(aPola);
}

bool istniejeUID(std::string_view cUID) {
    return wystepuje("UID", cUID);
}

bool istniejeKsef(std::string_view cKsefRef) {
    return wystepuje("KSEF_REF", FILL(cKsefRef, SzerokoscKlucza::numerKSeF));
}

}  // namespace vostrel::FunkcjeKsiegowe
