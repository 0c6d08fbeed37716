/*
 * Checks how VAT percentages and keys lead to the amount columns of the current WPISY row, and how
 * those columns add up to net, VAT and gross totals. Each test stands on a row first, because the
 * methods read and write whichever row is current. Later tests change that row or a firm setting
 * between questions, so their steps depend on the order.
 */
#include "support/firm.hpp"

namespace vostrel {
namespace {

const Receiver rates("StawkiVAT");
constexpr Date day(2024, 5, 10);

using VatColumns = FirmTest;
ON_BOTH_STORAGES(VatColumns);

TEST_P(VatColumns, APercentageNamesItsColumns) {
    // Columns keep the names of the old percentages, so 23% leads to NETTO22 and 8% to VAT07. A
    // percentage not in force gives an empty name.
    EXPECT_EQ(rates("FieldNettoNazwa", 23, day), "NETTO22");
    EXPECT_EQ(rates("FieldVATNazwa", 8, day), "VAT07");
    EXPECT_EQ(rates("FieldVATNazwa", 0, day), "VAT0");
    EXPECT_EQ(rates("FieldVATNazwa", 17, day), "");

    standOn("WPISY", {{"NETTO0", 1}, {"NETTOZWOL", 20}, {"NETTO_NP", 300}});
    // Exempt and untaxed amounts do not count as 0%, so 20 and 300 stay out.
    EXPECT_EQ(rates("FieldNetto", 0, day), 1);
    EXPECT_EQ(rates("FieldVAT", 0, day), 0);
}

TEST_P(VatColumns, AKeyInForceReadsAndWritesItsColumn) {
    standOn("WPISY", {{"NETTOZWOL", 10}, {"NETTO81", 7}, {"VAT03", 2}});
    EXPECT_EQ(rates("FieldNettoSBD", -1, day), 10);
    EXPECT_EQ(rates("FieldVATSBD", 3, day), 2);
    // Key 81 has no rate on this day, so its 7 is not shown.
    EXPECT_EQ(rates("FieldNettoSBD", 81, day), NIL);
    EXPECT_EQ(rates("FieldVATSBD", -1, day), NIL);

    EXPECT_EQ(rates("FieldNettoSBD", -2, day, 100), 100);
    // A given 0 is written, not taken for a missing argument: VAT03 goes from 2 to 0.
    EXPECT_EQ(rates("FieldVATSBD", 3, day, 0), 0);
    // The value comes back even where nothing is stored; NETTO81 keeps its 7 below.
    for (const int untouched : {81, -3, 99})
        EXPECT_EQ(rates("FieldNettoSBD", untouched, day, 5), 5);
    EXPECT_EQ(rates("FieldVATSBD", -1, day, 5), 5);
    EXPECT_EQ(rowsOf("WPISY", {"NETTO_NP", "VAT03", "NETTO81", "BEZODL", "NETTOZWOL"}),
              Array{Value(Array{100, 0, 7, 0, 10})});
}

TEST_P(VatColumns, TotalsTakeEveryRate) {
    dropFields("WPISY", {"VAT_NIEODA"});
    const RowView entry = standOn("WPISY", {{"NETTO0", 1000}, {"BEZODL", 2000}});
    // Doubling amounts make any column left out or counted twice change the sum: 255 + 1000 + 2000
    // = 3255.
    int amount = 1;
    for (const std::string key : {"22", "07", "12", "03", "81", "82", "83", "84"}) {
        entry.set({{"NETTO" + key, amount}, {"VAT" + key, amount * 0.01_dec}});
        amount *= 2;
    }
    EXPECT_EQ(rates("FieldTotalNetto"), 3255);
    EXPECT_EQ(rates("FieldTotalVat"), 2.55_dec);
}

TEST_P(VatColumns, EachFlagLeavesOutItsOwnAmount) {
    standOn("WPISY", {{"NETTO22", 150}, {"NETTOZWOL", 10}, {"NETTO_NP", 5}, {"BEZODL", 20}, {"VAT_NIEODA", 3}});
    // 150 + 10 + 5 + 20 less the 3 of VAT_NIEODA. The first flag drops BEZODL together with that
    // deduction, 17 in all.
    EXPECT_EQ(rates("FieldTotalNetto"), 182);
    EXPECT_EQ(rates("FieldTotalNetto", true), 165);
    EXPECT_EQ(rates("FieldTotalNetto", false, true), 177);
    EXPECT_EQ(rates("FieldTotalNetto", NIL, NIL, true), 172);
}

TEST_P(VatColumns, OnlyADistanceSaleIsConverted) {
    const RowView entry = standOn(
        "WPISY", {{"NETTO22", 100.01_dec}, {"VAT22", 19}, {"WALUTA", "EUR"}, {"KURS", 4.5_dec}, {"KURS_EUR", 4}});
    const auto totals = [](const Value& currency) {
        return Value(Array{rates("FieldTotalNetto", NIL, NIL, NIL, currency), rates("FieldTotalVat", currency),
                           rates("FieldTotalBrutto", NIL, NIL, NIL, currency)});
    };
    EXPECT_EQ(totals(NIL), (Array{100.01_dec, 19, 0}));
    entry.set("TYP_FAKT", 22);
    // Net and VAT are converted and rounded first, then added: 450.05 + 85.50. Before the type was
    // set, the gross was the stored BRUTTO, here 0.
    EXPECT_EQ(totals(NIL), (Array{450.05_dec, 85.5_dec, 535.55_dec}));
    EXPECT_EQ(totals("EUR"), (Array{100.01_dec, 19, 119.01_dec}));
    entry.set("WALUTA", "PLN");
    // A row in zloty is divided by KURS_EUR: 100.01 / 4 gives 25.00.
    EXPECT_EQ(totals("EUR"), (Array{25, 4.75_dec, 29.75_dec}));
}

TEST_P(VatColumns, TheStoredGrossStandsOutsideTheRegistersAndUnlessTheFirmDerivesIt) {
    const RowView entry = standOn("WPISY", {{"REJESTR", 1}, {"NETTO22", 100}, {"VAT22", 23}, {"BRUTTO", 500}});
    EXPECT_EQ(rates("FieldTotal"), 100);
    EXPECT_EQ(rates("FieldTotalBrutto"), 500);
    // With this setting a row in a register gets its gross from 100 + 23; with REJESTR at 0 the
    // stored 500 stands again.
    eval("oUstawieniaFirmy:REJVBRT := 1");
    EXPECT_EQ(rates("FieldTotalBrutto"), 123);
    entry.set("REJESTR", 0);
    EXPECT_EQ(rates("FieldTotalBrutto"), 500);
    EXPECT_EQ(rates("FieldTotal"), 500);
}

}  // namespace
}  // namespace vostrel
