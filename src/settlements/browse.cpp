/*
 * Supplies the settlement browses with column blocks and row colours. `BLOKPOLAR` looks a name up
 * in turn as the amount left to pay, in the table of day columns and in the table of expressions,
 * and hands whatever remains to `BLOKPOLA`. The amount and day blocks fetch the current row when
 * they are evaluated, so one block serves all rows of a browse. Colours come from the row's
 * balance first and its due date second.
 */
#include "settlements/browse.hpp"

#include <algorithm>
#include <array>
#include <string>

#include "library/defaults.hpp"
#include "platform/application/options.hpp"
#include "platform/morwal/column_blocks.hpp"
#include "platform/morwal/numbers.hpp"
#include "platform/runtime/binding.hpp"
#include "platform/runtime/clock.hpp"
#include "platform/runtime/colour.hpp"
#include "platform/runtime/work_areas.hpp"
#include "settlements/row_balance.hpp"

namespace vostrel {
namespace FunkcjeRozliczenia {
namespace {

std::string dniOpoznienia(const RowView& wiersz) {
    return STRTRIM(wiersz.number("OPOZNIENIE"));
}

// Blank on the due day itself, as the comparison is strict: due on the 10th, the 13th gives "3".
std::string dniZwloki(const RowView& wiersz) {
    if (!niedoplata(wiersz))
        return "";
    const Date dTermin = wiersz.date("TERMIN_P");
    return !dTermin.empty() && today() > dTermin ? STRTRIM(today() - dTermin) : "";
}

// The counterpart of `dniZwloki` for a date still ahead. The due day belongs here and gives "0".
std::string dniDoZaplaty(const RowView& wiersz) {
    return nieRozliczony(wiersz) && today() <= wiersz.date("TERMIN_P") ? STRTRIM(wiersz.date("TERMIN_P") - today())
                                                                       : "";
}

// The end of the table is tested first, so that no balance is worked out where there is no record.
std::optional<Decimal> pozostaloDoZaplaty(const RowView& wiersz) {
    return wiersz.atEnd() || rozliczony(wiersz) ? std::nullopt : std::optional(doZaplaty(wiersz));
}

struct KolumnaDni {
    std::string_view cNazwa;
    std::string (*dni)(const RowView&);
    bool lZSuma;  ///< the table's last record holds the totals, and has no days

    std::string operator()(const RowView& wiersz) const {
        // The totals record is known by its position alone, so a table shown through an `_S`
        // column must keep it last.
        const bool lPusta = wiersz.atEnd() || (lZSuma && wiersz.recordNumber() == wiersz.cursor().lastRecord());
        return lPusta ? "" : dni(wiersz);
    }
};

constexpr auto aKolumnyDni = std::to_array<KolumnaDni>({
    {"OPOZNIENIE", dniOpoznienia, false},
    {"OPOZNIENIE_S", dniOpoznienia, true},
    {"ZWLOKA", dniZwloki, false},
    {"ZWLOKA_S", dniZwloki, true},
    {"CZAS_DO_Z", dniDoZaplaty, false},
    {"CZAS_DO_Z_S", dniDoZaplaty, true},
});

struct KolumnaWyrazenia {
    std::string_view cNazwa;
    std::string_view cWyrazenie;
};

// These texts call methods by the names under which exports.cpp publishes them; a method renamed
// there must be renamed here too.
constexpr auto aKolumnyWyrazen = std::to_array<KolumnaWyrazenia>({
    {"BRUTTO", "FunkcjeRozliczenia():wartoscRozrachunku()"},
    {"VAT", "FunkcjeRozliczenia():vatRozrachunku()"},
    {"WARTOSC_Z", "FunkcjeRozliczenia():zaplacono()"},
    {"ROZLICZONY", ".NOT. FunkcjeRozliczenia():niedoplata()"},
});

constexpr Rgb niedoplataPoTerminie{217, 83, 79};
constexpr Rgb niedoplataPoTerminieNaCiemnym{142, 38, 29};
constexpr Rgb niedoplataPrzedTerminem{240, 173, 78};
constexpr Rgb nadplataPoTerminie{92, 184, 92};
constexpr Rgb nadplataPrzedTerminem{51, 183, 122};

// Due today still takes the colour for before the term, since the comparison is strict.
Value kolorWedlugTerminu(const RowView& wiersz, Rgb poTerminie, Rgb przedTerminem) {
    return Array{Value(), GRAMAKERGBCOLOR(wiersz.date("TERMIN_P") < today() ? poTerminie : przedTerminem)};
}

}  // namespace

Value colorBlock(const RowView& wiersz) {
    // Dark mode changes one colour, that of an underpaid row past its term.
    if (niedoplata(wiersz))
        return kolorWedlugTerminu(wiersz, Opcje().darkMode ? niedoplataPoTerminieNaCiemnym : niedoplataPoTerminie,
                                  niedoplataPrzedTerminem);
    return nadplata(wiersz) ? kolorWedlugTerminu(wiersz, nadplataPoTerminie, nadplataPrzedTerminem) : Value();
}

}  // namespace FunkcjeRozliczenia

Block BLOKPOLAR(std::string_view cPole, const Value& xParam) {
    using namespace FunkcjeRozliczenia;
    // The host evaluates a column's block on the row that it shows, its current record.
    if (cPole == "DO_ZAPLATY")
        return makeBlock(naBiezacymRekordzie(pozostaloDoZaplaty));
    // The block keeps a pointer to the table's element. That holds because the table is a constant
    // that outlives the block; a local copy would not do.
    if (const auto* kolumna = std::ranges::find(aKolumnyDni, cPole, &KolumnaDni::cNazwa); kolumna != aKolumnyDni.end())
        return makeBlock([kolumna] { return (*kolumna)(currentRow()); });
    const auto* kolumna = std::ranges::find(aKolumnyWyrazen, cPole, &KolumnaWyrazenia::cNazwa);
    return BLOKPOLA(kolumna != aKolumnyWyrazen.end() ? kolumna->cWyrazenie : cPole, xParam);
}

}  // namespace vostrel
