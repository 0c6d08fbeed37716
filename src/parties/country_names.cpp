/*
 * Looks for country names in free text by trying a list that is built anew for each call.
 * parsujKraj checks only the end of a line and znajdzKraj the whole text. The first name in list
 * order wins, not the one that stands first in the text.
 */
#include "parties/country_names.hpp"

#include <vector>

#include "parties/countries.hpp"
#include "parties/country_tables.hpp"
#include "platform/morwal/texts.hpp"
#include "platform/runtime/text.hpp"

namespace vostrel::KodKraju {
namespace {

/// In the order in which they are tried.
std::vector<std::string> nazwyKrajow() {
    std::vector<std::string> aNazwy;
    for (const auto& oKraj : repozytorium())
        aNazwy.insert(aNazwy.end(), {trim(oKraj->NAZWA), trim(oKraj->EN)});
    aNazwy.insert(aNazwy.end(), {"Republika Czeska", "Czechy", "Holandia", "Holandia (Niderlandy)", "Niderlandy"});
    // An empty name would match an empty line and any line that ends with a comma.
    std::erase(aNazwy, "");
    return aNazwy;
}

bool konczySieSlowem(std::string_view cLinia, const std::string& cSlowo) {
    // The separator keeps out words that merely end alike: "Nowa Polska" ends with the word
    // Polska, "Wielkopolska" does not.
    return cLinia == cSlowo || cLinia.ends_with(' ' + cSlowo) || cLinia.ends_with(',' + cSlowo);
}

std::string bezKoncowegoPrzecinka(std::string_view cTekst) {
    std::string cReszta = trim(cTekst);
    if (cReszta.ends_with(','))
        cReszta.pop_back();
    return trim(cReszta);
}

}  // namespace

AdresIKraj parsujKraj(std::string_view cAdres) {
    const std::string cLinia = trim(cAdres);
    const std::string cWielkimi = upper(cLinia);
    // The match is made in capitals but the cut in cLinia, which keeps its case. If Niemcy is
    // listed, "Berlin, Niemcy" keeps 14 - 6 = 8 characters, "Berlin, ", and ends up as "Berlin".
    for (const std::string& cNazwa : nazwyKrajow())
        if (konczySieSlowem(cWielkimi, upper(cNazwa)))
            return {bezKoncowegoPrzecinka(left(cLinia, length(cLinia) - length(cNazwa))), NormalizujNazweKraju(cNazwa)};
    return {cLinia, ""};
}

std::string znajdzKraj(std::string_view cTekst) {
    // Both sides lose their Polish letters, so "Wlochy" finds "Włochy". The name is returned as
    // listed, not normalised as in parsujKraj.
    const std::string cUproszczony = upper(BEZPOLSKICHZNAKOW(cTekst));
    for (const std::string& cNazwa : nazwyKrajow())
        if (occursIn(upper(BEZPOLSKICHZNAKOW(cNazwa)), cUproszczony))
            return cNazwa;
    return "";
}

}  // namespace vostrel::KodKraju
