/*
 * Tests currency codes, quoting units and conversions between currencies and the zloty. The unit
 * is the number of foreign units a rate is quoted for: it comes from the WALUTA table, is cached
 * by the class and divides the result on the way to zlotys. Tests named Currencies run on both
 * storages, and ExpectAreaKept guards the caller's current table and row.
 */
#include "platform/runtime/text.hpp"
#include "support/firm.hpp"

namespace vostrel {
namespace {

const Receiver currency("Waluta");
const Receiver rates("Kursy");

TEST(CurrencyCodes, OnlyTheNationalOneForgivesBlanksAndLetterCase) {
    for (const char* code : {"", "   ", "PLN", " pln ", "ZŁ", "zł "}) {
        EXPECT_EQ(currency("krajowa", code), true) << code;
        EXPECT_EQ(currency("faktycznaWaluta", code), "PLN") << code;
        EXPECT_EQ(currency("taSama", code, "PLN"), true) << code;
    }
    EXPECT_EQ(currency("obca", "EUR"), true);
    // A foreign code is returned as given, blanks and letter case included, so EUR and EUR with a
    // blank are two different codes.
    EXPECT_EQ(currency("faktycznaWaluta", "eur "), "eur ");
    EXPECT_EQ(currency("taSama", "EUR", "EUR"), true);
    EXPECT_EQ(currency("taSama", "EUR", "EUR "), false);
    EXPECT_EQ(currency("taSama", "", "EUR"), false);
}

TEST(CurrencyCodes, NewRowsGetTheBanksQuotingUnits) {
    for (const auto& [code, unit] :
         {std::pair{"VND", 10'000}, {"IDR", 10'000}, {"HUF", 100}, {"VUV", 100}, {"USD", 1}, {"", 1}})
        EXPECT_EQ(currency("wymaganyPrzelicznik", code), unit) << code;
}

using Currencies = FirmTest;
ON_BOTH_STORAGES(Currencies);

TEST_P(Currencies, ACodeThatIsLeftOutIsTheCurrentRows) {
    addRow("WALUTA", {{"WALUTA", "HUF"}, {"PRZELICZ", 100}});
    // This row is given no currency, which counts as the national one.
    standOn("KLIENT", {{"NAZWA_SKR", "ALFA"}});
    EXPECT_EQ(currency("krajowa"), true);

    standOn("WPISY", {{"WALUTA", "HUF"}});
    const ExpectAreaKept kept;
    EXPECT_EQ(currency("krajowa"), false);
    // The code is taken from the WPISY row: 1000 * 1.1347 / 100 is 11.347, rounded to 11.35.
    EXPECT_EQ(rates("przelicz", 1000, 1.1347_dec), 11.35_dec);
    // The record stands in for the national test only: a code left out equals no code that is given.
    EXPECT_EQ(currency("faktycznaWaluta"), Value());
    EXPECT_EQ(currency("taSama", Value(), "HUF"), false);
    EXPECT_EQ(currency("taSama", Value(), Value()), true);
}

TEST_P(Currencies, AQuotingUnitIsAtLeastOneAndIsKeptUntilTheReset) {
    addRow("WALUTA", {{"WALUTA", "EUR"}, {"PRZELICZ", 0}});
    EXPECT_EQ(currency("przelicznik", "PLN"), 1);
    // The national currency is answered without creating the cache.
    EXPECT_EQ(currency("oCache"), NIL);
    EXPECT_EQ(currency("przelicznik", "EUR"), 1);
    EXPECT_EQ(currency("przelicznik", "JPY"), 1);

    addRow("WALUTA", {{"WALUTA", "JPY"}, {"PRZELICZ", 100}});
    // The unit 1 was cached while JPY had no row, so the new row with 100 is not seen before
    // resetCache.
    EXPECT_EQ(currency("przelicznik", "JPY"), 1);
    EXPECT_EQ(eval("Waluta():oCache:getItem('JPY')"), 1);
    currency("resetCache");
    EXPECT_EQ(currency("oCache"), NIL);
    EXPECT_EQ(currency("przelicznik", "JPY"), 100);
}

TEST_P(Currencies, OnlyAMissingForeignCodeIsAppendedAndItsUnitHoldsAtOnce) {
    standOn("WALUTA", {{"WALUTA", "JPY"}, {"PRZELICZ", 1}});
    const ExpectAreaKept kept;
    // Caches 1 for the missing HUF. Appending the row must replace that entry, or the unit 100
    // would not hold below.
    EXPECT_EQ(currency("przelicznik", "HUF"), 1);
    for (const char* code : {"PLN", "JPY", "HUF", "HUF"})
        currency("musiIstniec", code);
    EXPECT_EQ(rowsOf("WALUTA", {"WALUTA", "PRZELICZ"}), eval("{{'JPY', 1}, {'HUF', 100}}"));
    EXPECT_EQ(currency("przelicznik", "HUF"), 100);
    EXPECT_EQ(eval("Waluta():oMasterCache:getItem('JPY')"), "JPY");
}

TEST_P(Currencies, AFieldGetsEveryDefaultAccountOfItsCurrencyInTurn) {
    struct AccountField final : Object {
        std::string_view className() const override { return "PoleKonta"; }
        // Notes each message with its first argument, so it needs at least one argument. Accounts
        // 2 and 4 must not appear: one is in another currency, the other is no default.
        Value receive(std::string_view message, Arguments arguments) override {
            given.push_back(std::string(message) + ' ' + trim(arguments.front().text()));
            return {};
        }
        std::vector<std::string> given;
    };
    const auto field = std::make_shared<AccountField>();
    addRow("KONTAB", {{"KONTO", "1"}, {"WALUTA", "EUR"}, {"DOMWALUTA", true}});
    addRow("KONTAB", {{"KONTO", "2"}, {"WALUTA", "USD"}, {"DOMWALUTA", true}});
    addRow("KONTAB", {{"KONTO", "3"}, {"WALUTA", "EUR"}, {"DOMWALUTA", true}});
    addRow("KONTAB", {{"KONTO", "4"}, {"WALUTA", "EUR"}});

    const ExpectAreaKept kept;
    currency("ustawDomysleKontoWedlugWaluty", field, "EUR");
    EXPECT_THAT(field->given, ::testing::ElementsAre("ustawDana 1", "ustawDana 3"));
}

TEST_P(Currencies, ConversionsRoundOnceAndOnlyTheWayToZlotyAsksForTheCurrency) {
    currency("musiIstniec", "HUF");
    // Prices are rounded to this many places, so 1.23456 becomes 1.2346, while amounts keep two.
    eval("MagazynIMPP := 4");
    // EUR has no row and counts as quoted for 1, HUF for 100: -1000 * 1.1345 / 100 is -11.345, and
    // the half goes away from zero to -11.35. A rate of 0 gives 0 on the way to zlotys but leaves
    // the amount unchanged on the way back. An empty code is national, so its rate is ignored
    // there, whereas the way back divides even for PLN.
    const std::pair<const char*, Decimal> cases[] = {
        {"przelicz(100, 4.3215, 'EUR')", 432.15_dec},
        {"przelicz(100.005, 4.3215, '')", 100.01_dec},
        {"przelicz(-1000, 1.1345, 'HUF')", -11.35_dec},
        {"przelicz(100, 0, 'EUR')", 0},
        {"przelicz(1234567890.123456789012345678901234, 4.3, 'EUR')", 5308641927.53_dec},
        {"przeliczCene(1.23456, 1, 'EUR')", 1.2346_dec},
        {"przeliczBezZaokraglenia(1, 4.32155, 'EUR')", 4.32155_dec},
        {"przeliczOdwrotnie(432.15, 4.3215, 'EUR')", 100},
        {"przeliczOdwrotnie(432.15, 0, 'EUR')", 432.15_dec},
        {"przeliczOdwrotnie(432.15, , 'EUR')", 432.15_dec},
        {"przeliczOdwrotnie(100, 2, 'PLN')", 50},
        {"przeliczOdwrotnieCene(1, 3, 'HUF')", 33.3333_dec},
        {"przeliczOdwrotnieBezZaokraglenia(1, 1.6, 'EUR')", 0.625_dec},
    };
    for (const auto& [message, expected] : cases)
        EXPECT_EQ(eval(std::string("Kursy():") + message), expected) << message;
}

TEST_P(Currencies, TheNoteNamesATableOnlyWhenThereIsOne) {
    currency("musiIstniec", "HUF");
    EXPECT_EQ(rates("zastosowanoKurs", 4.32_dec, "EUR ", "  "), "Zastosowano kurs 1 EUR = 4.3200 PLN");
    // The rate is shown with four places and for the quoting unit, here 100. Blanks around the
    // code and the table are dropped, and a blank table leaves out the whole bracket.
    EXPECT_EQ(rates("zastosowanoKurs", 1.134750_dec, "HUF", " 1/A/NBP/2024 ", Date(2024, 1, 2)),
              "Zastosowano kurs 100 HUF = 1.1348 PLN (Tabela 1/A/NBP/2024 z dnia 02-01-2024)");
}

}  // namespace
}  // namespace vostrel
