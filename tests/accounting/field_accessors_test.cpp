/*
 * Calls the field functions of `Pole` and checks where their value comes from: a number passed in,
 * the current row, another field of that row, or zero when there is nothing to read. The tests
 * choose the table with standOn, because the functions look at whichever row is current.
 */
#include "support/firm.hpp"

namespace vostrel {
namespace {

const Receiver field("Pole");

using FieldAccessors = FirmTest;
ON_BOTH_STORAGES(FieldAccessors);

TEST_P(FieldAccessors, OnlyANumberWinsOverTheRow) {
    standOn("WPISY", {{"TYP_FAKT", 7}, {"REJESTR", 2}});
    for (const char* name : {"TYP_FAKT", "REJESTR"}) {
        // Zero is a number too and must win over the row's 7 or 2; the text "3" is not, so the
        // row's value is returned.
        EXPECT_EQ(field(name, 0), 0);
        EXPECT_EQ(field(name, 99), 99);
        EXPECT_EQ(field(name), currentRow().number(name));
        EXPECT_EQ(field(name, "3"), currentRow().number(name));
    }
}

TEST_P(FieldAccessors, AreZeroWithoutATableOrWithoutTheFields) {
    // No table has been chosen yet; the KLIENT row below then covers a table that lacks both
    // fields.
    EXPECT_EQ(field("TYP_FAKT"), 0);
    EXPECT_EQ(field("REJESTR"), 0);
    standOn("KLIENT", {{"NAZWA_SKR", "ALFA"}});
    EXPECT_EQ(field("TYP_FAKT"), 0);
    EXPECT_EQ(field("REJESTR"), 0);
}

TEST_P(FieldAccessors, TheSymbolTellsTheRegisterOnlyWhereThereIsNoSuchField) {
    // FA, ZO and KRA give register 1, and other symbols, the empty one included, give 5.
    for (const auto& [symbol, expected] : {std::pair{"FA", 1}, {"ZO", 1}, {"KRA", 1}, {"PZ", 5}, {"", 5}}) {
        standOn("OBROTYT", {{"SYMBOL", symbol}});
        EXPECT_EQ(field("REJESTR"), expected) << symbol;
    }
    // A SYMBOL field alone is not enough: OBROTYD has one with FA in it and still answers 0.
    standOn("OBROTYD", {{"SYMBOL", "FA"}});
    EXPECT_EQ(field("REJESTR"), 0);
}

TEST_P(FieldAccessors, TheDocumentsRateStandsInForAnEmptyRateForVat) {
    const RowView entry = standOn("WPISY", {{"KURS", 4.25_dec}, {"TABELA", "1/A"}, {"TABELA_D", Date(2024, 1, 2)}});
    // A lambda, so that the three values are read afresh after the row changes.
    const auto triple = [] { return Value(Array{field("KURSV"), field("TABELAV"), field("TABELA_DV")}); };
    EXPECT_EQ(triple(), (Array{4.25_dec, entry.text("TABELA"), Date(2024, 1, 2)}));

    entry.set({{"KURSV", 4.3_dec}, {"TABELAV", "2/A"}, {"TABELA_DV", Date(2024, 1, 3)}});
    EXPECT_EQ(triple(), (Array{4.3_dec, entry.text("TABELAV"), Date(2024, 1, 3)}));
}

}  // namespace
}  // namespace vostrel
