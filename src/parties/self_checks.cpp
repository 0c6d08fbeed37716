// The worked examples that a host can ask the library to check on itself.

#include "library/publishing.hpp"
#include "parties/addresses.hpp"
#include "parties/bank.hpp"
#include "parties/country_names.hpp"
#include "parties/country_tables.hpp"
#include "parties/derived_accounts.hpp"
#include "parties/iban.hpp"
#include "parties/pesel.hpp"
#include "platform/morwal/xunit.hpp"
#include "platform/runtime/scope_exit.hpp"

namespace vostrel {

using XUnit::assertEqual;

namespace {

// Ten digits must give the expected account and nine digits an empty text. The second check runs
// only if the first one succeeds.
bool generujePoprawnie(RachunekZNip rachunek, std::string_view cOczekiwany) {
    return assertEqual(cOczekiwany, rachunek.generuj("1111111111")) && assertEqual("", rachunek.generuj("111111111"));
}

}  // namespace

VOSTREL_CLASS(PESELXUNIT, "PESELXUnit", c) {
    c.inherits("XUnit");
    c.instanceMethod("crc", [] {
        // The weighted digits of the first number add up to 5+15+56+27+1+15+0+0+1+6 = 126, and the
        // check digit 4 makes 130, divisible by 10. Ending in 5 gives 131, so it must fail.
        return assertEqual(true, PESEL::crc("55831500124")) && assertEqual(false, PESEL::crc("55831500125"));
    });
}

VOSTREL_CLASS(IBANXUNIT, "IBANXUnit", c) {
    using namespace IBAN;
    c.inherits("XUnit");
    // Covers both a numeric and a text argument. The text begins with the digits of the number, so
    // its remainder can be followed from the first: 18 followed by 345678 is 18345678, which
    // leaves 68.
    c.instanceMethod(
        "mod", [] { return assertEqual(18, mod(123456789012, 97)) && assertEqual(68, mod("123456789012345678", 97)); });
    // The 00 in the check position is replaced and the spaces go. For the BE example the
    // rearranged number leaves 30 modulo 97, and 98 - 30 = 68. The last case has no country
    // letters, yet must get the same 14 as with PL and stay without letters.
    c.instanceMethod("calculateCRC", [] {
        return assertEqual("BE68539007547034", calculateCRC("BE00 5390 0754 7034")) &&
               assertEqual("PL14999999990000000000000001", calculateCRC("PL00 9999 9999 0000 0000 0000 0001")) &&
               assertEqual("14999999990000000000000001", calculateCRC("00 9999 9999 0000 0000 0000 0001"));
    });
    // Irregular spacing in the input must not matter. Without country letters the two check digits
    // form a group of their own, and the groups of four start after them.
    c.instanceMethod("format", [] {
        return assertEqual("BE68 5390 0754 7034", format("BE68539007547034")) &&
               assertEqual("PL14 9999 9999 0000 0000 0000 0001", format("PL14 9999 99990000 0000 0000 0001")) &&
               assertEqual("14 9999 9999 0000 0000 0000 0001", format("14 9999 99990000 0000 0000 0001"));
    });
}

VOSTREL_CLASS(BANKXUNIT, "BankXUnit", c) {
    c.inherits("XUnit");
    // The same account must be recognised with and without spaces, and a country prefix is
    // optional.
    c.instanceMethod("nazwa", [] {
        return assertEqual("mBank", Bank::nazwa("PL00114000000000000000000000")) &&
               assertEqual("BGK", Bank::nazwa("00113000000000000000000000")) &&
               assertEqual("mBank", Bank::nazwa("PL 00 1140 0000 0000 0000 0000 0000"));
    });
}

VOSTREL_CLASS(MIKRORACHUNEKXUNIT, "MikroRachunekXUnit", c) {
    c.inherits("XUnit");
    // The ten digits passed in reappear before the closing 00 of the expected account; in NRSXUnit
    // they end the account instead.
    c.instanceMethod("generuj", [] { return generujePoprawnie(MikroRachunek, "74101000712222111111111100"); });
}

VOSTREL_CLASS(NRSXUNIT, "NRSXUnit", c) {
    c.inherits("XUnit");
    c.instanceMethod("generuj", [] { return generujePoprawnie(NRS, "31600000020260011111111111"); });
}

VOSTREL_CLASS(KONTRAHENTXUNIT, "KontrahentXUnit", c) {
    c.inherits("XUnit");
    c.instanceMethod("parsujAdres", [] {
        // Turns the parsed address into a Value, so that it can be compared with an Array of
        // street, house number and flat. Parts that are not found must be empty texts, and a
        // street of several words must stay whole.
        const auto czesci = [](const char* cAdres) { return toValue(Kontrahent::parsujAdres(cAdres)); };
        return assertEqual(Array{"Młyńska", "43", ""}, czesci("Młyńska 43")) &&
               assertEqual(Array{"Polna Górna", "12", ""}, czesci("Polna Górna 12")) &&
               assertEqual(Array{"Żwirowa Dolna", "43", "12"}, czesci("Żwirowa Dolna 43/12")) &&
               assertEqual(Array{"Bez numeru", "", ""}, czesci("Bez numeru"));
    });
}

VOSTREL_CLASS(KODKRAJUXUNIT, "KodKrajuXUnit", c) {
    c.inherits("XUnit");
    c.instanceMethod("parsujKraj", [] {
        const auto kraj = [](const char* cNazwa, const char* cAngielska) {
            auto oKraj = std::make_shared<KrajRekord>();
            oKraj->NAZWA = cNazwa;
            oKraj->EN = cAngielska;
            return oKraj;
        };
        const KrajRekord::Lista aKraje{kraj("Niemcy", "Germany"), kraj("Polska", "Poland"),
                                       kraj("Holandia", "Netherlands")};
        // Replaces the shared country list for the duration of this check, so the result does not
        // depend on the host's data. It has to be a named object declared before the calls below,
        // since a temporary would end at once.
        const ScopedValue naCzasSprawdzenia(KodKraju::aKraj(), aKraje);

        const auto czesci = [](const char* cAdres) { return toValue(KodKraju::parsujKraj(cAdres)); };
        // A country must be a word of its own, so "Opolska" is left alone although it ends in
        // "polska". An English name is answered with the Polish one, and a comma or a bracketed
        // addition is dropped.
        return assertEqual(Array{"Młyńska 43", "Polska"}, czesci("Młyńska 43 Polska")) &&
               assertEqual(Array{"Młyńska 43", "Polska"}, czesci("Młyńska 43, Polska")) &&
               assertEqual(Array{"Opolska", ""}, czesci("Opolska")) &&
               assertEqual(Array{"Młyńska 43", ""}, czesci("Młyńska 43")) &&
               assertEqual(Array{"Młyńska 43", "Niemcy"}, czesci("Młyńska 43 Germany")) &&
               assertEqual(Array{"Młyńska 43", "Holandia"}, czesci("Młyńska 43, Holandia (Niderlandy)"));
    });
}

}  // namespace vostrel
