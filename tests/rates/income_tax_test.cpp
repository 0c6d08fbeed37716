/*
 * Checks the income tax formulas against scale rows that the tests write themselves. A test adds
 * one row per year, then asks for the tax, the rate, the split of an income range or the monthly
 * relief, and compares the answer to the grosz. Calls that name no year or month take them from
 * the accounting period in force, so rows and period must be set before the question. The last
 * three tests use formulas that need no row.
 */
#include "platform/morwal/dictionary.hpp"
#include "support/firm.hpp"

namespace vostrel {
namespace {

const Receiver tax("PodatekDochodowy");

class IncomeTax : public FirmTest {
protected:
    /// A year with 10% up to 1000 and 20% above, less 50, unless the changes say otherwise.
    static RowView addScale(int year, const Fields& changes = {}) {
        // An ILOSC_PR of -1 puts two bands in force, so the third and fourth stay idle until a
        // test raises the count. KW_ZM_POD is the yearly reduction; at 0 it is worked out as the
        // first rate of ULGA_POD, here 10% of 500, which is 50 as well.
        const RowView row = standOn("ROK", {{"ROK_KS", year}, {"ILOSC_PR", -1}, {"ULGA_POD", 500}, {"KW_ZM_POD", 50}});
        row.set({{"STAWKA1", 10}, {"STAWKA2", 20}, {"STAWKA3", 30}, {"STAWKA4", 40}});
        row.set({{"PROG_POD1", 1000}, {"PROG_POD2", 2000}, {"PROG_POD3", 3000}});
        row.set(changes);
        return row;
    }

    // The answer is a pair of rate and flag, and at counts from 1, so this takes the rate.
    static Value firstRate(int year, int month) { return tax("stawkaPodatku", 1, year, month).array().at(1); }
};
ON_BOTH_STORAGES(IncomeTax);

TEST_P(IncomeTax, TheBandOfTheWholeIncomeDecidesOnTheReducingAmount) {
    const RowView scale = addScale(2024);
    const ExpectAreaKept kept;
    // 10% of 300 is 30, less than the reduction of 50, and the tax stops at 0. For 5000 it is 100
    // + 800 - 50 = 850.
    EXPECT_EQ(tax("obliczPodatek", 300), 0);
    EXPECT_EQ(tax("obliczPodatek", 800), 30);
    EXPECT_EQ(tax("obliczPodatek", 5000), 850);
    EXPECT_EQ(tax("obliczPodatek", 5000, 2025, 1), 0) << "a year without a scale";
    // The reduction becomes 10% of 400: 999.99 gives 100 - 40 = 60. Exactly 1000 already counts in
    // the second band, where a PROG_RUP2 of 1 takes the reduction away.
    scale.set({{"PROG_RUP2", 1}, {"KW_ZM_POD", 0}, {"ULGA_POD", 400}});
    EXPECT_EQ(tax("obliczPodatek", 999.99_dec), 60);
    EXPECT_EQ(tax("obliczPodatek", 1000), 100);
    eval("CzyOdliczacKwoteWolna := .F.");
    EXPECT_EQ(tax("obliczPodatek", 800), 80);
}

TEST_P(IncomeTax, TheRowSaysHowManyBandsCount) {
    const RowView scale = addScale(2016);
    // The number of bands is the count plus three, so 0 gives 100 + 200 + 600 - 50 = 850, and 5
    // acts like 1. At -3 the two methods part: the tax uses all four bands, the rate comes from
    // the first.
    for (const auto& [count, due, rate] :
         {std::tuple{-2, 350, 10}, {-1, 650, 20}, {0, 850, 30}, {1, 950, 40}, {5, 950, 40}, {-3, 950, 10}}) {
        scale.set("ILOSC_PR", count);
        EXPECT_EQ(tax("obliczPodatek", 4000, 2016), due) << count;
        EXPECT_EQ(tax("stawkaPodatku", 4000, 2016), (Array{rate, true})) << count;
    }
    addScale(2017, {{"ILOSC_PR", 1}});
    EXPECT_EQ(tax("obliczPodatek", 2500, 2017), 400);
    EXPECT_EQ(tax("obliczPodatek", 4000, 2017), 1000) << "no reducing amount in the fourth band any more";
}

TEST_P(IncomeTax, EachBandsTaxIsRoundedBeforeTheNextIsAdded) {
    // 10% of 1000.04 rounds to 100.00 and 20% of the remaining 0.02 to 0.00. Rounding the sum once
    // would give 100.01, and so 50.01 after the reduction.
    addScale(2024, {{"PROG_POD1", 1000.04_dec}});
    EXPECT_EQ(tax("obliczPodatek", 1000.06_dec), 50);
}

TEST_P(IncomeTax, TheTaxTakesACutAMonthBeforeTheRateAndTheReliefDo) {
    addScale(2019, {{"STAWKA1", 18}, {"ULGA_POD", 3091}, {"PROG_POD1", 85'528}});
    addScale(2022, {{"STAWKA1", 17}, {"PROG_POD1", 120'000}});
    // In September 2019 the tax is 1775 - 548.30, already at 17.75%, while the rate shown stays 18
    // and the relief 556.02 / 12. June 2022 is alike: 1200 - 60 is due, but the relief is still 85
    // / 12 = 7.08.
    for (const auto& [year, month, due, rate, relief] : std::vector<std::tuple<int, int, Decimal, int, Decimal>>{
             {2019, 8, 1243.98_dec, 18, 46.33_dec},
             {2019, 9, 1226.70_dec, 18, 46.33_dec},
             {2019, 10, 1226.70_dec, 17, 43.76_dec},
             {2022, 5, 1615, 17, 7.08_dec},
             {2022, 6, 1140, 17, 7.08_dec},
             {2022, 7, 1140, 12, 5},
         }) {
        SCOPED_TRACE(Date(year, month, 1).toIso());
        // The calls below pass no month, so this variable alone decides on which side of a cut
        // they fall.
        eval("MiesiacKsiegowy := " + std::to_string(month));
        EXPECT_EQ(tax("obliczPodatek", 10'000, year), due);
        EXPECT_EQ(tax("stawkaPodatku", 10'000, year), (Array{rate, true}));
        EXPECT_EQ(tax("ulgaPodatkowa", year), relief);
    }
}

TEST_P(IncomeTax, ARowThatHoldsTheCutRateStillShowsTheOldOneBeforeTheCut) {
    addScale(2019, {{"STAWKA1", 17.75_dec}});
    const RowView scale = addScale(2022, {{"STAWKA1", 12}});
    EXPECT_EQ(firstRate(2019, 9), 18);
    EXPECT_EQ(firstRate(2022, 1), 17);
    // The tax uses the stored 12%, not the 17% shown: 108 - 60 = 48.
    EXPECT_EQ(tax("obliczPodatek", 900, 2022, 1), 48);
    scale.set("STAWKA1", 15);
    EXPECT_EQ(firstRate(2022, 1), 15);
}

TEST_P(IncomeTax, ARangeOfIncomesIsCutAtTheLimits) {
    addScale(2024, {{"PROG_RUP2", 1}});
    const auto only = [](const Array& band) { return Array{Value(band)}; };
    EXPECT_EQ(tax("stawkiPodatku", 0, 1500), (Array{Array{0, 1000, 10, true}, Array{1000, 1500, 20, false}}));
    EXPECT_EQ(tax("stawkiPodatku", 0, 1000), only({0, 1000, 10, true}));
    EXPECT_EQ(tax("stawkiPodatku", 1000, 9000), only({1000, 9000, 20, false}));
    // A reversed range comes back as it was given, in one piece.
    EXPECT_EQ(tax("stawkiPodatku", 800, 500), only({800, 500, 10, true}));
    EXPECT_EQ(tax("stawkiPodatku", 5, 7, 2025, 12), only({5, 7, 0, true}));
}

TEST_P(IncomeTax, AYearWithoutAScaleLooksOneYearBackUntilDecember) {
    addScale(2017, {{"STAWKA1", 18}});
    addScale(2019, {{"STAWKA2", 18}});
    addScale(2021, {{"STAWKA1", 17}});
    EXPECT_EQ(firstRate(2018, 11), 18);
    EXPECT_EQ(firstRate(2018, 12), 0);
    // The row of 2019 answers for 2020. An income of 1500 falls in its second band, whose 18 is
    // shown as 17 because the cut replaces that rate in any band it stands in.
    EXPECT_EQ(tax("stawkaPodatku", 1500, 2020, 3), (Array{17, true}));
    EXPECT_EQ(firstRate(2022, 3), 12);
    EXPECT_EQ(firstRate(2023, 3), 0);
}

TEST_P(IncomeTax, TwelveMonthlySharesNeverExceedTheYearsAmount) {
    const RowView scale = addScale(2024);
    // The twelfth is cut off, not rounded: 11 / 12 gives 0.91, as twelve times 0.92 would be
    // 11.04. The yearly 0 falls back on 10% of 500, so 50 / 12 gives 4.16.
    for (const auto& [yearly, monthly] :
         {std::pair{525.12_dec, 43.76_dec}, {11_dec, 0.91_dec}, {0.10_dec, 0_dec}, {0_dec, 4.16_dec}}) {
        scale.set("KW_ZM_POD", yearly);
        EXPECT_EQ(tax("ulgaPodatkowa"), monthly);
    }
}

TEST_P(IncomeTax, TheReliefFallsBackOnTheDefaultRowAndThenOnThePreviousDecember) {
    addScale(2019, {{"STAWKA1", 18}, {"ULGA_POD", 3091}});
    addScale(2022);
    // A default row for the year asked goes before the stored row of the year before: 3600 / 12 =
    // 300. For 2020 the row of December 2019 answers with 525.12 / 12, and 2021 finds nothing one
    // year back.
    EXPECT_EQ(tax("ulgaPodatkowa", 2023, 5), 300);
    EXPECT_EQ(tax("ulgaPodatkowa", 2020, 5), 43.76_dec);
    EXPECT_EQ(tax("ulgaPodatkowa", 2020, 12), 0);
    EXPECT_EQ(tax("ulgaPodatkowa", 2021, 5), 0);
}

TEST_P(IncomeTax, TheDefaultRowsHoldTheStatutesScale) {
    // 17% less 5100 a year until the cut of July 2022, then 12% less 3600, and 32% above 120,000 throughout.
    for (const auto& [month, relief] : {std::pair{1, 425}, {6, 425}, {7, 300}, {12, 300}})
        EXPECT_EQ(tax("ulgaPodatkowa", 2022, month), relief) << month;

    const std::vector<std::vector<FieldValue>> defaults = XDLDATA("ROK");
    for (const std::vector<FieldValue>& row : defaults)
        addRow("ROK", row);
    EXPECT_EQ(tax("stawkaPodatku", 50'000, 2022, 6), (Array{17, true}));
    EXPECT_EQ(tax("stawkaPodatku", 50'000, 2022, 7), (Array{12, true}));
    EXPECT_EQ(tax("obliczPodatek", 50'000, 2022, 5), 3400);
    for (const std::vector<FieldValue>& row : defaults) {
        // Relies on the year being the first field of a default row.
        const int year = row.front().value.integer();
        EXPECT_EQ(tax("obliczPodatek", 30'000, year, 12), 0) << year;
        EXPECT_EQ(tax("obliczPodatek", 150'000, year, 12), 20'400) << year;
        EXPECT_EQ(tax("stawkaPodatku", 150'000, year, 12), (Array{32, true})) << year;
        EXPECT_EQ(tax("ulgaPodatkowa", year, 12), 300) << year;
    }
}

TEST(IncomeTaxFormulas, TheReducingAmountFollowsTheYearsLaw) {
    // Some amounts are fixed and not a product: 17.75% of 3091 would be 548.65 and 17% would be
    // 525.47. The 2021 case ignores even a base and rate of 0.
    for (const auto& [year, base, rate, expected] : std::vector<std::tuple<int, int, Decimal, Decimal>>{
             {2019, 3091, 17.75_dec, 548.30_dec},
             {2019, 500, 18, 90},
             {2020, 3091, 17, 525.12_dec},
             {2021, 0, 0, 525.12_dec},
             {2022, 3091, 10, 309.10_dec},
         })
        EXPECT_EQ(tax("obliczKwoteZmniejszajacaPodatek", year, base, rate), expected) << year;
}

TEST(IncomeTaxFormulas, TheLinearTaxRoundsALossLikeAGain) {
    // 19% of 100.5 is 19.095; the half grosz goes away from zero on both sides.
    EXPECT_EQ(tax("obliczPodatekLiniowy", 100.5_dec), 19.10_dec);
    EXPECT_EQ(tax("obliczPodatekLiniowy", -100.5_dec), -19.10_dec);
}

TEST(IncomeTaxFormulas, TheMiddleClassReliefIncludesItsLimits) {
    using Cases = std::vector<std::pair<Decimal, Decimal>>;
    // The relief rises up to 102,588 and falls above it by a second formula, so one more grosz of
    // income lifts it by 11.19. Both outer limits still earn relief.
    for (const auto& [amount, relief] : Cases{{68'411.99_dec, 0},
                                              {68'412, 23.07_dec},
                                              {102'588, 13'452.23_dec},
                                              {102'588.01_dec, 13'463.42_dec},
                                              {133'692, 15.52_dec},
                                              {133'692.01_dec, 0}})
        EXPECT_EQ(tax("ulgaDlaKlasySredniej", amount), relief);
    // The limits are a twelfth of the yearly ones, but the relief is computed afresh: 15.52 / 12
    // would be 1.29, not 1.27.
    for (const auto& [amount, relief] : Cases{{5'700.99_dec, 0},
                                              {5'701, 1.92_dec},
                                              {8'549, 1'121.02_dec},
                                              {8'549.01_dec, 1'121.93_dec},
                                              {11'141, 1.27_dec},
                                              {11'141.01_dec, 0}})
        EXPECT_EQ(tax("ulgaDlaKlasySredniejZaliczkaMiesieczna", amount), relief);
}

}  // namespace
}  // namespace vostrel
