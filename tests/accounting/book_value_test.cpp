/*
 * Checks what an accounting entry is worth, as a whole or in one column, and which tax regime and
 * bad-debt relief apply to it. Apart from the revenue of a year, the tests put a record in place
 * with `standOn` and then send messages that answer for that record. The answers also depend on
 * the settings of `oFirma()`, so both have to be set before the call. Many amounts are chosen so
 * that one wrongly added or dropped shows in the sum.
 */
#include "entries.hpp"
#include "support/scripted_user.hpp"

namespace vostrel {
namespace {

struct BookValue : FirmTest {
    struct Case {
        Fields entry;
        Value column;
        Decimal value;
        // Goes out as the fifth argument. Left out, `wartoscKsiegowaCalkowita` ignores column 16
        // in the book; false brings it back.
        Value withoutColumn16 = NIL;
    };

    static void expectValues(const char* message, const std::vector<Case>& cases, const char* table = "WPISY") {
        // All cases of a table fail on the same line, so the number from 1 tells which one it was.
        for (int number = 1; const auto& [entry, column, value, withoutColumn16] : cases) {
            standOn(table, entry);
            EXPECT_EQ(entries(message, column, NIL, NIL, NIL, withoutColumn16), value) << "case " << number;
            ++number;
        }
    }
};
ON_BOTH_STORAGES(BookValue);

TEST_P(BookValue, OfAWholeEntryComesFromItsVatAmounts) {
    // Without a register the gross counts, even beside a net amount. With one, the net of 100 less
    // the 30 in column 16 gives 70. A gross of 50 stands in for absent VAT amounts, but once VAT
    // of 50 is there the empty net holds and the value is 0.
    expectValues("wartoscKsiegowaCalkowita",
                 {{{{"KSIEGA", 10}, {"BRUTTO", 123.45_dec}, {"NETTO22", 100}}, NIL, 123.45_dec},
                  {{{"KSIEGA", 16}, {"BRUTTO", 123}}, NIL, 0},
                  {{{"KSIEGA", 16}, {"BRUTTO", 123}}, 0, 123, false},
                  {{{"REJESTR", 1}, {"BRUTTO", 123}, {"NETTO22", 100}, {"K_10", 100}, {"K_16", 30}}, NIL, 70},
                  {{{"REJESTR", 2}, {"BRUTTO", 50}}, NIL, 50},
                  {{{"REJESTR", 2}, {"BRUTTO", 50}, {"VAT22", 50}}, NIL, 0}});

    // Each amount has its own decimal place, so the sum shows what was left out of 1111: the
    // second argument drops `BEZODL` (1011), and the fourth drops `NETTOZWOL` (1110).
    standOn("WPISY", {{"REJESTR", 2}, {"NETTO22", 1000}, {"BEZODL", 100}, {"NETTO_NP", 10}, {"NETTOZWOL", 1}});
    EXPECT_EQ(entries("wartoscKsiegowa", NIL, true), 1011);
    EXPECT_EQ(entries("wartoscKsiegowa", NIL, false, false, true), 1110);
}

TEST_P(BookValue, OfAColumnIsItsAmountOrElseTheEntryBookedThere) {
    // Column 10 has its own 200. Column 12, where the entry is booked, has no amount and so takes
    // the gross less column 16: 300 - 50 = 250.
    const Fields split{{"KSIEGA", 12}, {"BRUTTO", 300}, {"K_10", 200}, {"K_16", 50}};
    // The three amounts of 1 must not disturb the value: column 13 still gives the full 300.
    const Fields whole{{"KSIEGA", 13}, {"BRUTTO", 300}, {"K_9", 1}, {"K_12", 1}, {"K_15", 1}};
    expectValues("wartoscKsiegowaCalkowita", {{split, 10, 200},
                                              {split, 16, 0},
                                              {split, 16, 50, false},
                                              {split, 12, 250},
                                              {split, 17, 0},
                                              {whole, 10, 0},
                                              {whole, 13, 300}});
}

TEST_P(BookValue, WithASecondRateComesFromTheColumns) {
    // The gross of 999 fits no sum of the columns, so it shows at once which source was used.
    const auto booked = [](int column, const Decimal& vatRate) {
        return Fields{{"KSIEGA", column}, {"KURS", 4.1_dec}, {"KURSV", vatRate}, {"BRUTTO", 999}, {"K_7", 400},
                      {"K_8", 10},        {"K_12", 5},       {"K_13", 75},       {"K_16", 20}};
    };
    // With differing rates the value is summed from the columns on the entry's own side: 400 + 10
    // for revenue, 5 + 75 for costs, and 20 more when column 16 is let in. A second rate of 0
    // counts as none, and the gross less column 16 remains: 999 - 20 = 979.
    expectValues("wartoscKsiegowaCalkowita", {{booked(7, 4.2_dec), NIL, 410},
                                              {booked(13, 4.2_dec), NIL, 80},
                                              {booked(13, 4.2_dec), NIL, 100, false},
                                              {booked(13, 4.2_dec), 13, 75},
                                              {booked(13, 0), NIL, 979}});
    oFirma().ryczalt = true;
    // The flat rate sums all five columns: 400 + 10 + 5 + 75 + 20 = 510. Equal rates count as one,
    // which gives the gross, here with column 16 left in.
    expectValues("wartoscKsiegowaCalkowita", {{booked(1, 4.2_dec), NIL, 510}, {booked(1, 4.1_dec), NIL, 999}});
}

TEST_P(BookValue, OfAFlatRateGoesByItsListPosition) {
    oFirma().ryczalt = true;
    // Positions do not follow the field numbers: 5 reads `K_16` and 6 reads `K_11`. Position 3
    // gets its 40 from `K_9_WSP` only in the entry that has no column amounts; here it is 0.
    const Fields split{{"K_7", 1}, {"K_11", 6}, {"K_16", 5}, {"K_9_WSP", 40}};
    const Fields whole{{"KSIEGA", 2}, {"BRUTTO", 70}};
    expectValues("wartoscKsiegowaCalkowita", {{split, 1, 1},
                                              {split, 5, 5},
                                              {split, 6, 6},
                                              {split, 3, 0},
                                              {{{"K_9_WSP", 40}}, 3, 40},
                                              {whole, 3, 0},
                                              {whole, 2, 70}});
}

TEST_P(BookValue, LosesTheExcludedShareUnlessItIsRevenueInTheBook) {
    const auto booked = [](int column) { return Fields{{"KSIEGA", column}, {"BRUTTO", 100.10_dec}, {"BEZKUP_P", 25}}; };
    // A quarter of 100.10 is excluded, and the remaining 75.075 rounds to 75.08. Columns 7 and 8
    // keep the full amount in the book, while under the flat rate column 8 loses the share as
    // well.
    expectValues("wartoscKsiegowa", {{booked(13), NIL, 75.08_dec},
                                     {booked(8), NIL, 100.10_dec},
                                     {{{"KSIEGA", 13}, {"K_7", 100}, {"BEZKUP_P", 25}}, 7, 100}});
    oFirma().ryczalt = true;
    expectValues("wartoscKsiegowa", {{booked(8), NIL, 75.08_dec}});
}

TEST_P(BookValue, IsReadFromAnOlderTable) {
    // The table lacks the excluded share, the second rate and one column amount. The value must
    // then fall back to the gross of 100, with the 30 in column 16 neither added nor taken off.
    dropFields("DZIENNIK", {"BEZKUP_P", "KURSV", "K_7", "K_7_WSP"});
    const Fields entry{{"KSIEGA", 16}, {"KURS", 4}, {"BRUTTO", 100}, {"K_16", 30}};
    expectValues("wartoscKsiegowa", {{entry, NIL, 100}, {entry, 10, 0}}, "DZIENNIK");
    oFirma().ryczalt = true;
    expectValues("wartoscKsiegowa", {{entry, 16, 100}}, "DZIENNIK");
}

TEST_P(BookValue, OfAnAssociationGoesByKindsOfRevenueAndGroupsCosts) {
    // The letter of the kind of revenue is found in the account's name, here "lit. d".
    addRow("KONTA", {{"KONTO", 4}, {"NAZWA", "Przychody z art. 24 ust. 1 pkt 1 lit. d"}});
    standOn("WPISY",
            {{"KONTO", 4}, {"K_7", 700}, {"K_8", 8}, {"K_10", 1}, {"K_11", 2}, {"K_13", 4}, {"K_14", 8}, {"K_16", 50}});
    const ExpectAreaKept kept;
    // Column 7 answers for its own letter, for a range that includes it, or when no letter is
    // given; column 8 ignores the letter. Column 10 gathers the costs of 10, 11, 13 and 14: 1 + 2
    // + 4 + 8 = 15.
    for (const auto& [column, letter, value] : {std::tuple<int, Value, int>{7, "d", 700},
                                                {7, "a", 0},
                                                {7, "a-d", 700},
                                                {7, NIL, 700},
                                                {8, "a", 8},
                                                {10, NIL, 15},
                                                {16, NIL, 50}})
        EXPECT_EQ(entries("WartoscKsiegowaKgw", column, letter), value) << column << letter;
}

using TaxRegime = FirmTest;
ON_BOTH_STORAGES(TaxRegime);

TEST_P(TaxRegime, PrivateRentalIsFlatRateInAnyFirmFrom2023) {
    addYears({2022});
    // The account is flagged in both years, so the 2022 case can fail on the year alone.
    for (const int year : {2022, 2023})
        addRow("KONTA", {{"KONTO", 1}, {"NAJEM_PRYW", true}}, year);
    // The first case meets every condition, and each later one breaks a single condition: the
    // firm's setting, the year, the kind of rental, or the account, of which number 2 has no flag.
    // `ryczalt` has to follow, although the firm itself is not set to the flat rate.
    for (const auto& [kept, year, kind, account, rental] : {std::tuple{true, 2023, 1, 1, true},
                                                            {false, 2023, 1, 1, false},
                                                            {true, 2022, 1, 1, false},
                                                            {true, 2023, 2, 1, false},
                                                            {true, 2023, 1, 2, false}}) {
        oFirma().ewidencjaPrzychoduNaPotrzebyNajmuPrywatnego = kept;
        const SwitchedYear switched(year);
        standOn("WPISY", {{"NAJEM_TYP", kind}, {"KONTO", account}});
        EXPECT_EQ(answersTo({"ewidencjaPrzychoduNaPotrzebyNajmuPrywatnego", "ryczalt"}), (Array{rental, rental}));
    }
}

TEST_P(TaxRegime, AReturnToTheBookCoversTheSecondHalfOf2022) {
    oFirma().ryczalt = true;
    // The return takes effect on 1 July 2022 and ends with that year: the day before it and
    // January 2023 stay under the flat rate.
    for (const auto& [returned, day, flatRate] : {std::tuple{false, Date(2022, 7, 1), true},
                                                  {true, Date(2022, 6, 30), true},
                                                  {true, Date(2022, 7, 1), false},
                                                  {true, Date(2023, 1, 10), true}}) {
        oFirma().powrotNaPkpir = returned;
        standOn("WPISY", {{"ROK_KS", day.year()}, {"MIES_KS", day.month()}, {"DZIEN", day.day()}});
        EXPECT_EQ(entries("ryczalt"), flatRate) << day.toIso();
    }
    // The loop leaves the return switched on. An August entry would fall within it, but in a table
    // without `DZIEN` the entry stays under the flat rate.
    dropFields("DZIENNIK", {"DZIEN"});
    EXPECT_EQ(entries("DataPowrotuNaPKPiR"), Date(2022, 7, 1));
    standOn("DZIENNIK", {{"ROK_KS", 2022}, {"MIES_KS", 8}});
    EXPECT_EQ(entries("ryczalt"), true);
}

TEST_P(TaxRegime, OfTheYearChoosesTheHostsCalculationOfRevenue) {
    ScriptedUser user;
    addYears({2022});
    addRow("FIRMA", {{"RYCZALT", true}}, 2023);
    addRow("FIRMA", {{"RYCZALT", false}}, 2024);
    const ExpectAreaKept kept;

    // A year that cannot be calculated gives NIL and tells the user why; 2019 and 2022 fail for
    // different reasons.
    EXPECT_EQ(entries("przychodRoku", 2019), NIL);
    EXPECT_EQ(entries("przychodRoku", 2022), NIL);
    EXPECT_THAT(user.failures,
                testing::ElementsAre("Nie można obliczyć kwoty przychodu za rok 2019. Brak wprowadzonych danych.",
                                     "Nie można obliczyć kwoty przychodu za rok 2022. Nie można odnaleźć roku."));

    EXPECT_EQ(entries("przychodRoku", 2023, NIL, false), 0);
    EXPECT_EQ(entries("przychodRoku", 2024), 0);
    // The flat-rate year 2023 goes to one host class and the book year 2024 to another. A mismatch
    // must stop the test here, because the next lines index the recorded arguments.
    ASSERT_THAT(user.hostMessages,
                testing::ElementsAre("EwidencjaPrzychodow:przychodZaOkres", "DochodRocznyObliczenia:new",
                                     "DochodRocznyObliczenia:przygotuj", "DochodRocznyObliczenia:nPrzychod"));
    EXPECT_EQ(user.hostArguments[0], (Array{Date(2023, 1, 1), Date(2023, 12, 31), 0, true, false}));
    EXPECT_EQ(user.hostArguments[1], Array{2024});
}

struct BadDebts : FirmTest {
    /// Whether the entry is one, what it lowers and what it raises: in the book, and then under the flat rate.
    static Value reliefOf(int column, int amount, const Fields& marks = {{"ZLY_DLUG", true}}) {
        // The marks are set on top of the booking. Passing any replaces the default, so `ZLY_DLUG`
        // is then not set.
        standOn("WPISY", {{"KSIEGA", column}, {"BRUTTO", amount}}).set(marks);
        return answersTo({"ulgaNaZleDlugi", "wartoscZobowiazanIWierzytelnosciZmniejszajacychPodstawe",
                          "wartoscZobowiazanIWierzytelnosciZwiekszajacychPodstawe", "ulgaNaZleDlugiWRyczalcie",
                          "wartoscZobowiazanIWierzytelnosciZmniejszajacychPrzychod",
                          "wartoscZobowiazanIWierzytelnosciZwiekszajacychPrzychod"});
    }

    const Array none{false, 0, 0, false, 0, 0};
};
ON_BOTH_STORAGES(BadDebts);

TEST_P(BadDebts, MoveTheBaseOneWayForRevenueAndTheOtherForCosts) {
    // A negative amount lowers the base in a revenue column and raises it in a cost column; a
    // positive one does the reverse. Types 17 and 18 count without the `ZLY_DLUG` mark, type 19
    // does not. The excluded share comes off first: 100 less 20% lowers the base by 80.
    EXPECT_EQ(reliefOf(7, -900), (Array{true, 900, 0, false, 0, 0}));
    EXPECT_EQ(reliefOf(8, 500), (Array{true, 0, 500, false, 0, 0}));
    EXPECT_EQ(reliefOf(13, -200, {{"TYP_FAKT", 17}}), (Array{true, 0, 200, false, 0, 0}));
    EXPECT_EQ(reliefOf(13, 100, {{"TYP_FAKT", 18}, {"BEZKUP_P", 20}}), (Array{true, 80, 0, false, 0, 0}));
    EXPECT_EQ(reliefOf(0, 100), none);
    EXPECT_EQ(reliefOf(7, 100, {{"TYP_FAKT", 19}}), none);
}

TEST_P(BadDebts, MoveFlatRateRevenueOnlyWhenMarked) {
    oFirma().pkpir = false;
    oFirma().ryczalt = true;
    EXPECT_EQ(reliefOf(3, -350), (Array{false, 0, 0, true, 350, 0}));
    EXPECT_EQ(reliefOf(3, 350), (Array{false, 0, 0, true, 0, 350}));
    // Type 17, enough in the book, does not count here without the mark.
    EXPECT_EQ(reliefOf(3, 350, {{"TYP_FAKT", 17}}), none);
    EXPECT_EQ(reliefOf(0, 350), none);
}

}  // namespace
}  // namespace vostrel
