/*
 * Carries a contractor's data as an array ordered like `aPolaKopii`, and fills a row from the
 * contractor file. `daneZRekordu` reads the array from a row and `polaDlaRekordu` turns it back
 * into fields; `kopiuj` and `wklej` use them unless they are given an object, which is sent a
 * message instead.
 */
#include "parties/contractor_copy.hpp"

#include "library/defaults.hpp"
#include "parties/contractor.hpp"
#include "parties/contractor_source.hpp"
#include "platform/runtime/conversion.hpp"
#include "platform/runtime/scope_exit.hpp"

namespace vostrel::Kontrahent {
namespace {

// Only the last field may be absent from a row, so the optional one has to stay last in
// `aPolaKopii`.
bool jestPomijane(std::string_view cPole, const RowView& rekord) {
    return cPole == aPolaKopii.back() && !rekord.has(cPole);
}

}  // namespace

DaneKontrahenta pusteDane() {
    return {};
}

DaneKontrahenta daneZRekordu(const RowView& rekord) {
    DaneKontrahenta aDane;
    // A skipped field keeps its place with a default value, so that the indexes still match
    // `aPolaKopii`.
    for (std::size_t i = 0; i < aPolaKopii.size(); ++i)
        if (!jestPomijane(aPolaKopii[i], rekord))
            aDane[i] = rekord.text(aPolaKopii[i]);
    return aDane;
}

std::vector<FieldValue> polaDlaRekordu(const DaneKontrahenta& aDane, const RowView& rekord) {
    std::vector<FieldValue> aPola;
    for (std::size_t i = 0; i < aPolaKopii.size(); ++i)
        if (!jestPomijane(aPolaKopii[i], rekord))
            aPola.push_back({std::string(aPolaKopii[i]), aDane[i]});
    return aPola;
}

Value kopiuj(const RowView& rekord, const Value& xZrodlo) {
    return xZrodlo.isObject() ? xZrodlo.object()->send("pobierzDaneKontrahenta") : toValue(daneZRekordu(rekord));
}

void wklej(const RowView& rekord, const Array& aDane, const Value& xCel) {
    if (xCel.isObject()) {
        xCel.object()->send("ustawDaneKontrahenta", aDane);
        return;
    }
    rekord.set(polaDlaRekordu(fromValue<DaneKontrahenta>(aDane), rekord));
}

void wstawDane(const RowView& rekord, std::optional<std::string_view> cNazwaSkr, std::optional<bool> lZNipem) {
    const KeptArea obszar;
    const std::string cKontrahent = lubPole(cNazwaSkr, rekord, "NAZWA_SKR");
    // The getters below name no contractor and so answer for the one loaded here.
    wczytaj(cKontrahent);
    const ScopeExit koniecSerii(zakoncz);

    // The name is stored with its '#' markup, which `pobierzNazwePelna` can remove when the copy
    // is read.
    constexpr Zapytanie zKartoteki{.lZKartoteki = true, .lZHashami = true};
    std::vector<FieldValue> aPola{{"NAZWA_PEL", nazwa(rekord, zKartoteki)},
                                  {"ADRES", ulica(rekord, zKartoteki)},
                                  {"KOD", kod(rekord, zKartoteki)},
                                  {"MIASTO", miejscowosc(rekord, zKartoteki)},
                                  {"KRAJ", kraj(rekord, zKartoteki)}};
    if (rekord.has("ID_WEW"))
        aPola.push_back({"ID_WEW", identyfikatorWewnetrzny(rekord, zKartoteki)});
    // When the caller doesn't say, only the incidental contractor has its numbers copied.
    if (lZNipem.value_or(czyIncydentalny(cKontrahent)))
        aPola.insert(aPola.end(), {{"NIP_KOD", nipKod(rekord, zKartoteki)}, {"NIP", nipBezKodu(rekord, zKartoteki)}});
    rekord.set(aPola);
}

}  // namespace vostrel::Kontrahent
