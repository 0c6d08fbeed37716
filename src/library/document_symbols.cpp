#include "library/document_symbols.hpp"

#include <algorithm>
#include <array>

#include "platform/runtime/text.hpp"

namespace vostrel {
namespace {

constexpr std::size_t nSzerokoscSymbolu = 3;
constexpr std::size_t nGrup = Symbole::ksiegowaneAutomatycznie.kolumna() + 1;
constexpr std::size_t nSzerokoscKomorki = 3;

struct WierszSymbolu {
    std::string_view cSymbol;
    /// A cell of two characters and a blank for each group: " ." not in it, " x" in it, a number its place in it.
    std::string_view cKomorki;

    /// 0 when the symbol is not in the group; -1 when it is and the group has no order.
    constexpr int miejsceW(const GrupaSymboli& grupa) const {
        const std::string_view cKomorka = cKomorki.substr(grupa.kolumna() * nSzerokoscKomorki, 2);
        if (cKomorka == " .")
            return 0;
        if (cKomorka == " x")
            return -1;
        return (cKomorka[0] == ' ' ? 0 : (cKomorka[0] - '0') * 10) + (cKomorka[1] - '0');
    }
};

// The groups are in Symbole, in the order of the columns. Where the order of a group matters, its cells number it.
// clang-format off
constexpr auto aTablica = std::to_array<WierszSymbolu>({
    //       RS FS FK RO KO PR BS ZW KP ZC SC NF KS NU PG WE ZA NP WP KA
    {"PZ ", " .  .  x  .  .  x  .  x  .  x  .  .  .  .  .  .  .  .  .  4"},
    {"KPZ", " .  .  x  .  x  x  .  x  x  .  .  .  .  .  .  .  .  .  .  5"},
    {"WZ ", " x  x  .  .  .  .  .  .  .  .  x  .  .  x  .  .  .  .  .  1"},
    {"WZ+", " x  x  .  .  .  .  x  .  .  .  .  .  .  x  .  .  .  .  .  2"},
    {"KWZ", " x  x  .  .  x  .  .  .  .  .  .  .  .  x  .  .  .  .  .  3"},
    {"FA ", " x  x  .  .  .  .  .  .  .  .  x  x  x  x  .  .  .  1  1  6"},
    {"FA+", " x  x  .  .  .  .  x  .  .  .  .  .  x  .  .  .  .  7  .  7"},
    {"KFA", " x  x  .  .  x  .  .  .  .  .  .  x  x  x  .  .  .  8  2  8"},
    {"ZO ", " x  .  .  .  .  .  .  .  .  .  .  .  .  .  .  .  .  .  .  ."},
    {"PA ", " x  x  .  .  .  .  .  .  .  .  x  x  x  x  x  .  .  .  . 13"},
    {"KPA", " x  x  .  .  .  .  .  .  .  .  .  x  x  x  x  .  .  .  . 14"},
    {"RA ", " x  x  .  .  .  .  .  .  .  .  x  x  x  x  .  .  .  2  3 15"},
    {"KRA", " x  x  .  .  .  .  .  .  .  .  .  x  x  x  .  .  .  9  4 16"},
    {"RR ", " .  .  x  x  .  x  .  .  .  .  .  x  x  x  .  .  .  3  9  ."},
    {"KRR", " .  .  x  x  x  x  .  .  x  .  .  x  x  x  .  .  . 10 10  ."},
    {"FW ", " .  .  .  .  .  .  x  .  .  .  .  x  x  .  .  x  .  4 11  9"},
    {"KFW", " .  .  .  .  x  .  x  .  .  .  .  x  x  .  .  x  . 11 12 10"},
    {"FP ", " .  .  .  .  .  .  x  .  .  .  .  x  x  .  .  .  .  5  7  ."},
    {"KFP", " .  .  .  .  .  .  x  .  .  .  .  x  x  .  .  .  . 12  8  ."},
    {"FZ ", " .  .  .  .  .  .  x  .  .  .  .  x  x  .  .  .  x  6  5 11"},
    {"KFZ", " .  .  .  .  x  .  x  .  .  .  .  x  x  .  .  .  x 13  6 12"},
    {"PW ", " .  .  .  .  .  x  .  .  .  .  .  .  .  .  .  .  .  .  .  ."},
    {"BO ", " .  .  .  .  .  x  .  .  .  .  .  .  .  .  .  .  .  .  .  ."},
    {"MM+", " .  .  .  .  .  x  .  .  .  .  .  .  .  .  .  .  .  .  .  ."},
    {"PR ", " .  .  .  .  .  x  .  .  .  .  .  .  .  .  .  .  .  .  .  ."},
});
// clang-format on

static_assert(std::ranges::all_of(aTablica, [](const WierszSymbolu& wiersz) {
    return wiersz.cSymbol.size() == nSzerokoscSymbolu && wiersz.cKomorki.size() == nGrup * nSzerokoscKomorki - 1;
}));

}  // namespace

bool GrupaSymboli::zawiera(std::string_view cSymbol) const {
    const std::string cPelny = padRight(cSymbol, nSzerokoscSymbolu);
    return std::ranges::any_of(
        aTablica, [&](const WierszSymbolu& wiersz) { return wiersz.cSymbol == cPelny && wiersz.miejsceW(*this) != 0; });
}

std::vector<std::string_view> GrupaSymboli::symbole() const {
    std::vector<const WierszSymbolu*> aWiersze;
    for (const WierszSymbolu& wiersz : aTablica)
        if (wiersz.miejsceW(*this) != 0)
            aWiersze.push_back(&wiersz);
    std::ranges::stable_sort(aWiersze, {}, [this](const WierszSymbolu* wiersz) { return wiersz->miejsceW(*this); });
    std::vector<std::string_view> aSymbole;
    aSymbole.reserve(aWiersze.size());
    for (const WierszSymbolu* wiersz : aWiersze)
        aSymbole.push_back(wiersz->cSymbol);
    return aSymbole;
}

std::string GrupaSymboli::listaSql() const {
    std::string cLista;
    for (const std::string_view cSymbol : symbole())
        cLista.append(cLista.empty() ? "('" : ", '").append(cSymbol).append("'");
    return cLista + ")";
}

}  // namespace vostrel
