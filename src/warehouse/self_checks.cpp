// The worked examples of `Towar` that a host can ask the library to check on itself.

#include <algorithm>
#include <array>

#include "library/publishing.hpp"
#include "platform/morwal/xunit.hpp"
#include "warehouse/pack_size.hpp"

namespace vostrel {
namespace {

// A goods name with the quantity and upper-case unit expected from it.
struct Przyklad {
    std::string_view cNazwa;
    Decimal nIlosc;
    std::string_view cJednostka;
};

// Each entry must be in millilitres, since the price check also runs on this list and expects the
// same result for all of them. The "050CS" codes make sure that digits joined to unknown letters
// are passed over.
constexpr auto aPlyny = std::to_array<Przyklad>({
    {"Preparat owadobójczy 050CS 100 ML koncentrat", 100, "ML"},
    {"Preparat owadobójczy 050CS 50 ML koncentrat", 50, "ML"},
    {"Preparat owadobójczy 050CS 2,5 ML koncentrat", 2.5_dec, "ML"},
    {"Preparat grzybobójczy 050SC 5 ml saszetka", 5, "ML"},
});

// Covers units joined and separate, both letter cases, a multiplied pack (4 * 85 = 340) and a
// digit inside a word, as in "Omega3Plus".
constexpr auto aPozostale = std::to_array<Przyklad>({
    {"Nasiona trawy 0,5 kg", 0.5_dec, "KG"},
    {"Nawóz uniw. granulowany 0,4 KG", 0.4_dec, "KG"},
    {"Nawóz do róż 0,85 KG", 0.85_dec, "KG"},
    {"Karma dla psa 400 g puszka", 400, "G"},
    {"Karma sucha 12 KG", 12, "KG"},
    {"Karma dla kota 1,8 KG worek", 1.8_dec, "KG"},
    {"Przysmak dla kota 100g saszetka", 100, "G"},
    {"Karma kurczak/indyk 415 g puszka", 415, "G"},
    {"Karma w sosie 4x85g", 340, "G"},
    {"Karma z wołowiną 1240g", 1240, "G"},
    {"Karma Omega3Plus 3 KG", 3, "KG"},
    {"Odżywka do storczyków 0,1 L", 0.1_dec, "L"},
    {"100g herbata", 100, "G"},
});

bool maSwojeOpakowanie(const Przyklad& towar) {
    return XUnit::assertEqual(Array{towar.nIlosc, towar.cJednostka},
                              toValue(Towar::znajdzJednostekMiary(towar.cNazwa)));
}

/// Priced at one złoty a millilitre.
bool kosztujeTysiacZaLitr(const Przyklad& plyn) {
    // The quantity also serves as the price, so 2.5 for 2.5 ML gives 2.5 * 1000 / 2.5 = 1000 a
    // litre. "SZT." is not in the unit table, which forces the search through the name.
    return XUnit::assertEqual(Array{1000, "l"},
                              toValue(Towar::cenaZaJednostkeGlowna(plyn.nIlosc, "SZT.", plyn.cNazwa)));
}

}  // namespace

VOSTREL_CLASS(TOWARXUNIT, "TowarXUnit", c) {
    c.inherits("XUnit");
    c.instanceMethod("znajdzJednostekMiary", [] {
        // Checking stops at the first example that fails, so later ones are not tried.
        return std::ranges::all_of(aPlyny, maSwojeOpakowanie) && std::ranges::all_of(aPozostale, maSwojeOpakowanie);
    });
    c.instanceMethod("cenaZaJednostkeGlowna", [] { return std::ranges::all_of(aPlyny, kosztujeTysiacZaLitr); });
}

}  // namespace vostrel
