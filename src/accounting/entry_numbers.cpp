/*
 * Builds document numbers in two forms: fixed-width keys for searching, and the readable number
 * for print. Proofs and notes share both layouts, and differ only in that a proof can carry a
 * prefix.
 */
#include "accounting/entry_numbers.hpp"

#include "library/defaults.hpp"
#include "library/search_keys.hpp"
#include "platform/application/firm_settings.hpp"
#include "platform/morwal/numbers.hpp"
#include "platform/morwal/texts.hpp"
#include "platform/runtime/number_text.hpp"

namespace vostrel::FunkcjeKsiegowe {
namespace {

std::string prefiksDowodu() {
    constexpr int nDlugi = 1;
    return oUstawieniaFirmy()["DW_PREFIKS"].number() == nDlugi ? "Dowód wewnętrzny nr " : "DW ";
}

// Number 7, month 3 and year 2024 with the short prefix give "DW 7/03/2024". Month 0 drops its
// part together with the slash, giving "DW 7/2024". Number 0 ends early, so not even the prefix is
// printed.
std::string pelenNumer(const RowView& wiersz, const NumerDowodu& numer, const std::string& cPrefiks) {
    const int nNumer = lubPole(numer.nNumer, wiersz, "NUMER");
    if (nNumer == 0)
        return "";
    const int nMiesiac = lubPole(numer.nMiesiac, wiersz, "MIESIAC");
    const std::string cMiesiac = nMiesiac == 0 ? "" : zeroPadded(nMiesiac, 2) + '/';
    return cPrefiks + STRTRIM(nNumer) + '/' + cMiesiac + zeroPadded(lubRokKsiegowy(numer.nRok), 4);
}

}  // namespace

std::string KluczDokumentu(std::string_view cNumerDok) {
    return FILL(cNumerDok, SzerokoscKlucza::numerDokumentu);
}

std::string KluczDowoduWewnetrznego(int nMiesiac, int nNumer) {
    constexpr int nSzerokoscNumeru = 5;
    // Month 3 and number 42 take two and five places, seven in all, so that keys order by month
    // and then by number.
    return rightAligned(nMiesiac, 2) + rightAligned(nNumer, nSzerokoscNumeru);
}

std::string KluczNotyKsiegowej(int nMiesiac, int nNumer) {
    return KluczDowoduWewnetrznego(nMiesiac, nNumer);
}

std::string pelenNumerDowoduWewnetrznego(const RowView& wiersz, const NumerDowodu& numer,
                                         std::optional<bool> lPrefiks) {
    return pelenNumer(wiersz, numer, lPrefiks.value_or(false) ? prefiksDowodu() : "");
}

std::string pelenNumerNotyKsiegowej(const RowView& wiersz, const NumerDowodu& numer) {
    return pelenNumer(wiersz, numer, "");
}

}  // namespace vostrel::FunkcjeKsiegowe
