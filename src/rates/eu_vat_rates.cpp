/*
 * Finds the VAT percentages that a country applied in a given month, using a constant table
 * ordered by code and starting month. `DlaKraju` reduces a date, or a year with a month, to the
 * numbers that `procentyKraju` takes; that one settles the country's code and picks the latest
 * entry already in force.
 */
#include "rates/eu_vat_rates.hpp"

#include <algorithm>

#include "library/defaults.hpp"
#include "parties/countries.hpp"
#include "platform/runtime/conversion.hpp"
#include "platform/runtime/text.hpp"

namespace vostrel {
namespace {

// The year is declared before the month, so the default comparison is chronological. The default
// of 1 lets `Miesiac{2025}` mean January.
struct Miesiac {
    int nRok = 0;
    int nNumer = 1;

    constexpr auto operator<=>(const Miesiac&) const = default;
};

/// The rates that a country has from a month on, until its next entry.
struct Wpis {
    std::string_view cKod;
    std::array<Decimal, 4> aProcenty;  ///< zero in the slots that it does not use
    std::optional<Miesiac> od;         ///< none in a country's earliest rates
};

// By code, and within a country by time. Stored documents name a slot, so rates that were in force never move.
constexpr auto aWpisy = std::to_array<Wpis>({
    {"AT", {20, 13, 10}},
    {"BE", {21, 12, 6}},
    {"BG", {20, 9}},
    {"CY", {19, 9, 5}},
    {"CY", {19, 9, 5, 3}, Miesiac{2025}},
    {"CZ", {21, 15, 10}},
    {"CZ", {21, 12}, Miesiac{2024}},
    {"DE", {19, 7}},
    {"DK", {25}},
    {"EE", {20, 9}},
    {"EE", {22, 9}, Miesiac{2024}},
    {"EE", {24, 9}, Miesiac{2025, 7}},
    {"EL", {24, 13, 6}},
    {"ES", {21, 10, 4}},
    {"FI", {24, 14, 10}},
    {"FI", {24, 14, 10, 25.5_dec}, Miesiac{2024}},  // the standard rate rose during that year
    {"FI", {25.5_dec, 14, 10}, Miesiac{2025}},
    {"FR", {20, 10, 5.5_dec, 2.1_dec}},
    {"GB", {20, 5}},
    {"GB", {}, Miesiac{2023}},
    {"HR", {25, 13, 5}},
    {"HU", {27, 18, 5}},
    {"IE", {23, 13.5_dec, 9, 4.8_dec}},
    {"IT", {22, 10, 5, 4}},
    {"LT", {21, 9, 5}},
    {"LU", {17, 8, 3}},
    {"LU", {16, 13, 7, 3}, Miesiac{2023}},
    {"LU", {17, 14, 8, 3}, Miesiac{2024}},
    {"LV", {21, 12, 5}},
    {"MT", {18, 7, 5}},
    {"MT", {18, 12, 7, 5}, Miesiac{2024}},
    {"NL", {21, 9}},
    {"PL", {23, 8, 5}},
    {"PT", {23, 13, 6}},
    {"RO", {19, 9, 5}},
    {"RO", {21, 11}, Miesiac{2025, 8}},
    {"SE", {25, 12, 6}},
    {"SI", {22, 9.5_dec, 5}},
    {"SK", {20, 10}},
    {"SK", {23, 19, 5}, Miesiac{2025}},
    {"XA", {18, 9, 4}},
    {"XA", {16, 9, 4}, Miesiac{2024}},
    {"XG", {17, 9, 6}, Miesiac{2025}},
    {"XI", {20, 5}},
    {"XM", {22, 12, 5}},
});
// An absent `od` sorts before any month, which puts the earliest rates first. The lookup relies on
// this order twice: `equal_range` needs the codes sorted, and its loop lets a later entry replace
// an earlier one.
static_assert(std::ranges::is_sorted(aWpisy, {}, [](const Wpis& wpis) { return std::pair(wpis.cKod, wpis.od); }));

// A two-letter code is trimmed but not raised to capitals, so it has to come in capitals to match
// the table.
std::string kodWTabeli(std::string_view cKraj) {
    std::string cKod = trim(cKraj);
    if (!cKod.empty() && length(cKod) != 2)
        cKod = KodKraju::kod(cKod);
    return isBlank(cKod) ? "PL" : cKod;
}

}  // namespace

std::span<const Decimal> StawkiVAT::procentyKraju(std::string_view cKraj, int nRok, int nMiesiac) {
    const std::string cKod = kodWTabeli(cKraj);
    // A month below 1 is taken as January.
    const Miesiac miesiac{nRok, std::max(nMiesiac, 1)};
    std::span<const Decimal> aProcenty;
    // The loop runs on past a match, so the last entry in force stays. For "EE" in June 2025 the
    // entry of 2024 gives 22 and 9; from July the next one gives 24 and 9. The view ends at the
    // first zero, so "GB" from 2023 on has no percentages.
    for (const Wpis& wpis : std::ranges::equal_range(aWpisy, std::string_view(cKod), {}, &Wpis::cKod))
        if (!wpis.od || *wpis.od <= miesiac)
            aProcenty = {wpis.aProcenty.begin(), std::ranges::find_if(wpis.aProcenty, &Decimal::isZero)};
    return aProcenty;
}

std::span<const Decimal> StawkiVAT::DlaKraju(std::string_view cKraj, const Value& xOkres, std::optional<int> nMiesiac) {
    // A date brings its own month, and `nMiesiac` is then ignored.
    if (xOkres.isDate())
        return procentyKraju(cKraj, xOkres.date().year(), xOkres.date().month());
    return procentyKraju(cKraj, lubRokKsiegowy(fromValue<std::optional<int>>(xOkres)), nMiesiac.value_or(1));
}

}  // namespace vostrel
