/*
 * Answers which accounting years have data, starting from the entries under the data root. The
 * first, last and any-data queries share one filtered list, whereas ostatniRok looks at the
 * unfiltered one.
 */
#include "parties/years.hpp"

#include "library/defaults.hpp"
#include "platform/morwal/data_folders.hpp"
#include "platform/runtime/clock.hpp"
#include "platform/runtime/error.hpp"
#include "platform/runtime/files.hpp"

namespace vostrel::DaneRoczne {
namespace {

std::vector<int> lataDo(std::optional<int> nDoRoku) {
    constexpr int nOdRoku = 2000;
    // The default limit is the calendar year, not the accounting year.
    const int nGranica = nDoRoku.value_or(today().year());
    std::vector<int> aLata = dostepneLata();
    // An entry with blanks around its digits is listed, but is not that year's folder.
    std::erase_if(aLata, [&](int nRok) { return nRok < nOdRoku || nRok > nGranica || !istnieje(nRok); });
    return aLata;
}

}  // namespace

bool istnieje(int nRok) {
    // An empty root gives false before any path is looked up.
    return !KatalogKorzenia().empty() && pathExists(yearFolder(nRok));
}

std::vector<int> dostepneLata() {
    try {
        return yearsUnderRoot(YearEntries::named);
    } catch (const RuntimeError&) {
        // A listing failure looks like having no years, so ostatniRok then returns true.
        return {};
    }
}

bool ostatniRok(std::optional<int> nRok) {
    const std::vector<int> aLata = dostepneLata();
    // The empty test must come first, as back() needs an element; ascending order makes that
    // element the newest year.
    return aLata.empty() || aLata.back() == lubRokKsiegowy(nRok);
}

int pobierzOstatniRok(std::optional<int> nDoRoku) {
    const std::vector<int> aLata = lataDo(nDoRoku);
    return aLata.empty() ? 0 : aLata.back();
}

int pobierzPierwszyRok(std::optional<int> nDoRoku) {
    const std::vector<int> aLata = lataDo(nDoRoku);
    return aLata.empty() ? 0 : aLata.front();
}

bool istniejaJakiekolwiekDane(std::optional<int> nDoRoku) {
    return !lataDo(nDoRoku).empty();
}

}  // namespace vostrel::DaneRoczne
