#include "parties/contractor_rename.hpp"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "parties/contractor_source.hpp"
#include "platform/morwal/data_folders.hpp"
#include "platform/morwal/queries.hpp"
#include "platform/morwal/tables.hpp"
#include "platform/runtime/text.hpp"
#include "platform/tekra/windows/activity_windows.hpp"

namespace vostrel::Kontrahent {
namespace {

constexpr auto aWszystkie = std::to_array<std::string_view>({"ABON", "ABONH", "CENNIK", "EKSPORT", "BANK", "KASA",
                                                             "DZIENNIK", "WPISY", "OBROTYD", "OBROTYP", "ZAMOWD",
                                                             "KLIENTS", "ZAPLATK", "OFERTAD", "SRODKI", "KLIENTP"});
constexpr auto aBezKopii =
    std::to_array<std::string_view>({"ABON", "ABONH", "CENNIK", "BANK", "ZAPLATK", "KASA", "KLIENTS", "SRODKI"});
constexpr auto aZKopia = std::to_array<std::string_view>(
    {"EKSPORT", "DZIENNIK", "WPISY", "OBROTYD", "OBROTYP", "ZAMOWD", "OFERTAD", "KLIENTP"});
static_assert(aWszystkie.size() == aBezKopii.size() + aZKopia.size());

/// None when the contractor file lacks the contractor.
std::optional<std::vector<FieldValue>> kopiaZKartoteki(std::string_view cNazwaSkr) {
    const Query klient = wierszKartoteki(cNazwaSkr);
    if (!klient)
        return std::nullopt;
    std::vector<FieldValue> aKopia{{"MIEJSCOWOS", klient->text("MIASTO")}};
    for (const char* cPole : {"NAZWA_PEL", "ADRES", "KRAJ", "KOD", "MIASTO", "NIP", "NIP_KOD"})
        aKopia.push_back({cPole, klient->text(cPole)});
    return aKopia;
}

std::string zapytanie(std::string_view cTabela) {
    return "FROM " + std::string(cTabela) + " WHERE NAZWA_SKR={1}";
}

/// The years whose folders the change walks, taken before anything changes: a root that cannot be listed stops
/// the change before its first table, not after the shared ones. Not `dostepneLata`, which would let such a root
/// pass for one without years, and lists a copy of a year's folder named by its date ("20240131") too, which is
/// the user's to keep as it was. None where every table is reached by one query.
std::vector<int> lataDoPrzejrzenia() {
    if (std::ranges::all_of(aWszystkie, [](std::string_view cTabela) { return XQLISKNOWN(zapytanie(cTabela)); }))
        return {};
    return yearsUnderRoot(YearEntries::folders);
}

struct ZmianaNazwy {
    std::string_view cStara;
    std::string_view cNowa;
    bool lWyczyscKopie;
    std::vector<FieldValue> aStaraKopia;
    std::vector<int> aLata;

    void wTabeli(std::string_view cTabela) const {
        const std::string cZapytanie = zapytanie(cTabela);
        const bool lZKopia = std::ranges::count(aZKopia, cTabela) > 0;
        if (XQLISKNOWN(cZapytanie)) {
            wWierszach(cZapytanie, lZKopia);
            return;
        }
        for (const int nRok : aLata) {
            const SwitchedYear rok(nRok);
            wWierszach(cZapytanie, lZKopia);
        }
    }

    void wWierszach(std::string_view cZapytanie, bool lZKopia) const {
        for (const RowView& wiersz : XQL(cZapytanie, cStara)) {
            const Lock blokada = FORCERECLOCK(wiersz);
            std::vector<FieldValue> aPola = lZKopia ? zmianyKopii(wiersz) : std::vector<FieldValue>();
            aPola.push_back({"NAZWA_SKR", cNowa});
            wiersz.set(aPola);
        }
    }

    std::vector<FieldValue> zmianyKopii(const RowView& wiersz) const {
        std::vector<FieldValue> aPola;
        for (const auto& [cPole, cStaraWartosc] : aStaraKopia)
            if (wiersz.has(cPole) && (lWyczyscKopie || wiersz.value(cPole).isNil()))
                aPola.push_back({cPole, lWyczyscKopie ? "" : cStaraWartosc});
        return aPola;
    }
};

}  // namespace

std::span<const std::string_view> tabele() {
    return aWszystkie;
}

std::span<const std::string_view> tabeleTylkoNazwaSkr() {
    return aBezKopii;
}

std::span<const std::string_view> tabeleNieTylkoNazwaSkr() {
    return aZKopia;
}

void zmienNaSpecjalnego(std::string_view cStara, std::string_view cNowa, bool lWyczyscKopie,
                        std::optional<bool> lPostep) {
    // A blank name is no contractor's: the rows that name none are not one contractor's to hand over, and rows
    // given a blank name could never be found again.
    if (sameText(cStara, cNowa) || isBlank(cStara) || isBlank(cNowa))
        return;
    std::optional<OknoPostepu> oPostep;
    if (lPostep.value_or(true))
        oPostep.emplace(static_cast<int>(aWszystkie.size()),
                        "Trwa zmiana nazwy skróconej kontrahenta w zależnych tabelach.");
    const auto aStaraKopia = kopiaZKartoteki(cStara);
    if (!aStaraKopia)
        return;

    const ZmianaNazwy zmiana{cStara, cNowa, lWyczyscKopie, *aStaraKopia, lataDoPrzejrzenia()};
    for (const std::string_view cTabela : aWszystkie) {
        zmiana.wTabeli(cTabela);
        if (oPostep)
            oPostep->zrob();
    }
}

}  // namespace vostrel::Kontrahent
