/*
 * Finds a contractor's short name by exact queries in a fixed order and, only when none of them
 * yields a row, by reading through KLIENT. The first hit ends the search, so the order of the
 * tries is their priority.
 */
#include "parties/contractor_search.hpp"

#include <initializer_list>
#include <utility>

#include "parties/countries.hpp"
#include "platform/morwal/queries.hpp"
#include "platform/morwal/tables.hpp"
#include "platform/runtime/text.hpp"
#include "platform/tekra/windows/activity_windows.hpp"

namespace vostrel::Kontrahent {
namespace {

// Case counts and nothing is trimmed: with DE in the table, "DE123" gives "123", while "de123"
// stays whole.
std::string_view bezKoduKraju(std::string_view cNip) {
    for (const std::string& cKod : KodKraju::pobierz())
        if (cNip.starts_with(cKod))
            return cNip.substr(cKod.size());
    return cNip;
}

// Expects a number already free of dashes. A row with NIP_KOD "DE" and NIP "12-34" matches both
// "1234" and "DE1234".
bool maNip(const RowView& klient, std::string_view cBezKresek) {
    const std::string cNumer = without(klient.trimmed("NIP"), "-");
    return cNumer == cBezKresek || without(klient.trimmed("NIP_KOD"), "-") + cNumer == cBezKresek;
}

std::string przejrzyjKartoteke(std::string_view cNazwaPelna, std::string_view cNip) {
    const std::string cNazwa = trim(cNazwaPelna);
    const std::string cBezKresek = without(trim(cNip), "-");
    // Name and number are tested in the same pass, so the first row that fits either one wins.
    // Without the blank checks, a search without a name would hit the first row whose name is
    // blank.
    for (const RowView& klient : OTWORZZBIOR("KLIENT"))
        if ((!isBlank(cNazwa) && klient.trimmed("NAZWA_PEL") == cNazwa) ||
            (!isBlank(cBezKresek) && maNip(klient, cBezKresek)))
            return klient.text("NAZWA_SKR");
    return "";
}

}  // namespace

std::string znajdz(std::optional<std::string_view> cNip, std::optional<std::string_view> cNazwaPelna,
                   std::optional<std::string_view> cEmail, std::optional<std::string_view> cIln) {
    const OknoOczekiwania oCzekaj("Trwa wyszukiwanie kontrahenta");
    const std::string_view cNumer = bezKoduKraju(cNip.value_or(""));
    // The third try is for a number that lost its country code; if nothing was cut off, its text
    // is blank so that the second query is not repeated.
    const std::initializer_list<std::pair<std::string_view, std::string_view>> aProby{
        {"FROM KLIENT WHERE ILN={1}", cIln.value_or("")},
        {"FROM KLIENT WHERE NIP={1}", cNip.value_or("")},
        {"FROM KLIENT WHERE NIP={1}", cNumer != cNip ? cNumer : ""},
        {"FROM KLIENT WHERE EMAIL={1}", cEmail.value_or("")},
    };
    // A blank text gets an empty Query instead of a search, which would otherwise find rows where
    // the field is blank.
    for (const auto& [cZapytanie, cSzukany] : aProby)
        if (const Query klient = isBlank(cSzukany) ? Query() : XQL(cZapytanie, cSzukany))
            return klient->text("NAZWA_SKR");
    return przejrzyjKartoteke(cNazwaPelna.value_or(""), cNumer);
}

}  // namespace vostrel::Kontrahent
