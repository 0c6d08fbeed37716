/*
 * Translates between country codes, names and inflected forms. It draws on small fixed tables
 * here, the built-in table aKod() and the records of repozytorium(); a fixed answer goes before
 * the others, and the records come last. Most lookups first bring their text to the form that
 * klucz gives, which the fixed keys and pasujeDo rely on.
 */
#include "parties/countries.hpp"

#include <algorithm>
#include <array>
#include <ranges>
#include <span>

#include "parties/country_tables.hpp"
#include "platform/morwal/texts.hpp"
#include "platform/runtime/text.hpp"

namespace vostrel::KodKraju {
namespace {

constexpr std::string_view cPolska = "Polska";
constexpr int nDlugoscKodu = 2;

/// An answer that no table is asked for.
struct Stala {
    std::string_view cKlucz;
    std::string_view cOdpowiedz;
};

// The keys are compared with the result of klucz, so a new one must be trimmed and in capitals or
// it will never match.
constexpr auto aStaleKody = std::to_array<Stala>({
    {"REPUBLIKA CZESKA", "CZ"},
    {"CZECHY", "CZ"},
    {"HOLANDIA (NIDERLANDY)", "NL"},
    {"NIDERLANDY", "NL"},
});

// Poland's entries must answer exactly cPolska, since toPolska compares with it.
constexpr auto aStaleNazwy = std::to_array<Stala>({
    {"PL", cPolska},
    {"POLSKA", cPolska},
    {"POLAND", cPolska},
    {"CZECHY", "Republika Czeska"},
    {"HOLANDIA (NIDERLANDY)", "Holandia"},
    {"NIDERLANDY", "Holandia"},
});

constexpr auto aPseudokody = std::to_array<Stala>({{"XA", "PT"}, {"XM", "PT"}, {"XG", "EL"}});

// Compares exactly; bringing the key to the right form is the caller's task.
std::optional<std::string> stala(std::span<const Stala> aStale, std::string_view cKlucz) {
    const auto znaleziona = std::ranges::find(aStale, cKlucz, &Stala::cKlucz);
    return znaleziona != aStale.end() ? std::optional<std::string>(znaleziona->cOdpowiedz) : std::nullopt;
}

std::string klucz(std::string_view cKraj) {
    return upper(trim(cKraj));
}

/// Null for a code that the built-in table lacks. No key is the blank code, because a key is trimmed.
const Panstwo* panstwoKodu(std::string_view cKod) {
    const auto panstwo = std::ranges::find(aKod(), klucz(cKod), &Panstwo::cKod);
    return panstwo != aKod().end() ? &*panstwo : nullptr;
}

std::string kodWbudowany(std::string_view cKlucz) {
    for (const Panstwo& panstwo : aKod())
        if (upper(panstwo.cNazwa) == cKlucz)
            return panstwo.cKod;
    return FILL("", nDlugoscKodu);
}

}  // namespace

std::string kod(std::string_view cKraj) {
    // Length alone decides, so an unknown or lower-case pair also comes back unchanged and no
    // table is read.
    if (length(cKraj) == nDlugoscKodu)
        return std::string(cKraj);
    const std::string cKlucz = klucz(cKraj);
    std::string cKod = stala(aStaleKody, cKlucz).value_or(kodWbudowany(cKlucz));
    // The records are read only if both tables failed. The loop does not stop at a hit, so the
    // last matching record gives the code, whereas NormalizujNazweKraju takes the first.
    if (isBlank(cKod))
        for (const auto& oKraj : repozytorium())
            if (oKraj->pasujeDo(cKlucz))
                cKod = oKraj->KRAJ;
    return cKod;
}

std::string kraj(std::optional<std::string_view> cKod) {
    const Panstwo* panstwo = panstwoKodu(cKod.value_or(""));
    return panstwo != nullptr ? panstwo->cNazwa : "";
}

std::string wKraju(std::string_view cKod) {
    const Panstwo* panstwo = panstwoKodu(cKod);
    return panstwo != nullptr ? panstwo->cPrzyimek + ' ' + panstwo->cMiejscownik : "";
}

std::string kraju(std::string_view cKod) {
    const Panstwo* panstwo = panstwoKodu(cKod);
    return panstwo != nullptr ? panstwo->cMiejscownik : "";
}

std::vector<std::string> pobierz() {
    const auto aKody = aKod() | std::views::transform(&Panstwo::cKod);
    return {aKody.begin(), aKody.end()};
}

Object& dodajDoPolaZwijanego(Object& oPole) {
    for (const std::string& cKod : pobierz())
        oPole.send("addItem", cKod);
    // Picks the first item, which is the blank code only as long as aKod() begins with it.
    oPole.send("ustawDana", 1);
    return oPole;
}

bool uniaEuropejska(std::optional<std::string_view> cKraj) {
    // The bars keep neighbours apart in a substring search: without them "ATBE" would also contain
    // "TB". Greece is listed as EL, the prefix of its VAT numbers.
    constexpr std::string_view cUnia =
        "AT|BE|BG|HR|CY|CZ|DK|EE|FI|FR|EL|ES|NL|IE|LT|LU|LV|MT|DE|PL|PT|RO|SK|SI|SE|HU|IT";
    // A quoted "DE" is four characters long, and kod would take it for a name if the quotes
    // stayed.
    const std::string cBezCudzyslowow = without(cKraj.value_or(""), "\"");
    if (isBlank(cBezCudzyslowow))
        return false;
    // kod returns two characters as they were typed, so klucz is needed for "de" to be found as
    // "DE".
    const std::string cKod = klucz(kod(cBezCudzyslowow));
    return cKod != "PL" && occursIn(cKod, cUnia);
}

std::string Alpha3Nazwa(std::optional<std::string_view> cKod) {
    constexpr int nDlugoscAlpha3 = 3;
    // Filled up because ALPHA3 is compared as it is stored: "DE" becomes "DE" and a blank. Case is
    // left alone, so "pol" is not "POL".
    std::string cAlpha3 = FILL(trim(cKod.value_or("")), nDlugoscAlpha3);
    if (isBlank(cAlpha3))
        return "";
    if (cAlpha3 == "POL")
        return std::string(cPolska);
    if (length(cAlpha3) == nDlugoscAlpha3)
        for (const auto& oKraj : repozytorium())
            if (oKraj->ALPHA3 == cAlpha3)
                return oKraj->NAZWA;
    return cAlpha3;
}

std::string NormalizujNazweKraju(std::optional<std::string_view> cKraj) {
    std::string cKlucz = klucz(cKraj.value_or(""));
    if (isBlank(cKlucz))
        return "";
    // Asked before the records, so "Czechy" becomes "Republika Czeska" whatever name the table
    // holds.
    if (const auto cNazwa = stala(aStaleNazwy, cKlucz))
        return *cNazwa;
    for (const auto& oKraj : repozytorium())
        if (oKraj->pasujeDo(cKlucz))
            return oKraj->NAZWA;
    return cKlucz;
}

bool toPolska(std::optional<std::string_view> cKraj) {
    // The blank case needs its own test, because NormalizujNazweKraju answers "" for it, not
    // cPolska.
    return isBlank(cKraj.value_or("")) || NormalizujNazweKraju(cKraj) == cPolska;
}

std::string prawdziwyKodKraju(std::string_view cKod) {
    // The code is matched as given: "XM" becomes "PT", but "xm" stays "xm".
    return stala(aPseudokody, cKod).value_or(std::string(cKod));
}

}  // namespace vostrel::KodKraju
