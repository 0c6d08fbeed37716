/*
 * Checks which bank accounts are put on an invoice, and with what details. Rows of KONTAB are
 * chosen by currency and print flags, and one fallback account may fill a list that stayed empty.
 * The messages add to the array they are given, so a list can be built up over several calls and
 * is itself the result to compare.
 */
#include "platform/application/options.hpp"
#include "support/firm.hpp"

namespace vostrel {
namespace {

const Receiver warehouse("FunkcjeMagazynu");

class InvoiceAccounts : public FirmTest {
protected:
    // Account 33 carries DRUKZAW and appears whatever the currency asked for. Account 44 has
    // neither flag, so it can only come in as the fallback or by its number.
    InvoiceAccounts() {
        addRow("KONTAB",
               {{"KONTO", "11"}, {"WALUTA", "PLN"}, {"BANK", "Krajowy"}, {"SWIFT", "KRAJ"}, {"DRUKWAL", true}});
        addRow("KONTAB",
               {{"KONTO", "22"}, {"WALUTA", "EUR"}, {"BANK", "Unijny"}, {"SWIFT", "UNIA"}, {"DRUKWAL", true}});
        addRow("KONTAB", {{"KONTO", "33"}, {"WALUTA", "USD"}, {"BANK", "Stały"}, {"SWIFT", "STAL"}, {"DRUKZAW", true}});
        addRow("KONTAB", {{"KONTO", "44"}, {"WALUTA", "EUR"}, {"BANK", "Cichy"}, {"SWIFT", "CICH"}});
    }

    // The message returns NIL and changes the list in place, hence the list is what this returns.
    // Without one, each call starts from a new empty array.
    static Value defaults(const Value& currency, const Value& flags = NIL, const Value& fallback = NIL,
                          const Array& list = {}) {
        const ExpectAreaKept kept;
        EXPECT_EQ(warehouse("DodajDomyslneKontaBankoweDlaFaktury", list, currency, flags, fallback), NIL);
        return list;
    }
};
ON_BOTH_STORAGES(InvoiceAccounts);

TEST_P(InvoiceAccounts, AreThoseOfTheCurrencyAndThosePrintedAlways) {
    for (const char* national : {"PLN", "", "ZŁ"})
        EXPECT_EQ(defaults(national), eval("{{'11'}, {'33'}}")) << national;
    // The fallback 44 is left out because the list is not empty. In the next check ' 33 ' is
    // recognised despite its blanks and not added twice.
    EXPECT_EQ(defaults("EUR", "", "44"), eval("{{'22'}, {'33'}}"));
    EXPECT_EQ(defaults("EUR", "B", NIL, eval("{{' 33 '}}").array()), eval("{{' 33 '}, {'22'}}"));
}

TEST_P(InvoiceAccounts, OnlyTheFirstNamesItsBankUnlessAllShould) {
    // The order of the letters does not matter: the bank comes before the SWIFT code even for
    // "SB". In "bS" the small b counts for nothing.
    EXPECT_EQ(defaults("EUR", "SB"), eval("{{'22', 'Unijny', 'UNIA'}, {'33'}}"));
    MagDrukUstawieniaBiezace().lFakturaDrukujBankDlaWszystkichKontWNaglowku = true;
    EXPECT_EQ(defaults("EUR", "bS"), eval("{{'22', 'UNIA'}, {'33', 'STAL'}}"));
}

TEST_P(InvoiceAccounts, TheFallbackFillsAnEmptyList) {
    // A NIL currency selects nothing, not even account 33. An unknown fallback is kept, trimmed
    // and with an empty bank name, but a blank one adds nothing.
    EXPECT_EQ(defaults(NIL, "B", "44"), eval("{{'44', 'Cichy'}}"));
    EXPECT_EQ(defaults(NIL, "B", "55 "), eval("{{'55', ''}}"));
    EXPECT_EQ(defaults(NIL, "B", " "), Array());
}

TEST_P(InvoiceAccounts, ANamedOneIsAddedOnceButAnEmptyOneEachTime) {
    MagDrukUstawieniaBiezace().lFakturaDrukujBankDlaWszystkichKontWNaglowku = true;
    const Array list;
    // A bank name or SWIFT code passed in replaces the one in KONTAB; NIL leaves the stored one.
    warehouse("DodajKontoBankoweDlaFaktury", list, "BS", "22", " Własny ");
    warehouse("DodajKontoBankoweDlaFaktury", list, "BS", "44", NIL, "INNY");
    for (const char* number : {" 22 ", "", ""})
        warehouse("DodajKontoBankoweDlaFaktury", list, NIL, number);

    EXPECT_EQ(Value(list), eval("{{'22', 'Własny', 'UNIA'}, {'44', 'Cichy', 'INNY'}, {''}, {''}}"));
    EXPECT_EQ(warehouse("SprawdzCzyKontoBankoweDodaneDlaFaktury", list, "44 "), true);
    // Numbers are compared whole, so "4" does not find "44".
    EXPECT_EQ(warehouse("SprawdzCzyKontoBankoweDodaneDlaFaktury", list, "4"), false);
}

}  // namespace
}  // namespace vostrel
