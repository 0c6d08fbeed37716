/*
 * Checks what the settlement list shows for the current WPISY row: its colour, its balance, its
 * days to or past the due date, and amounts in zloty. A test stands on a row, then evaluates the
 * column blocks, which read that row and nothing passed to them. The last test looks up other
 * tables by name or account instead.
 */
#include "settlements/fixture.hpp"

namespace vostrel {
namespace {

class SettlementBrowse : public SettlementTest {
protected:
    static Value cells(std::initializer_list<const char*> columns) {
        // The blocks are run at once, so the caller must already stand on the row it means.
        Array shown;
        for (const char* name : columns)
            shown.add(call("BLOKPOLAR", name).block()());
        return shown;
    }
};
ON_BOTH_STORAGES(SettlementBrowse);

TEST_P(SettlementBrowse, ShowsARowByItsBalanceAndDueDate) {
    // The first item of the pair stays NIL, so just the second carries a colour.
    const auto colour = [](int value) { return Value(Array{NIL, value}); };
    // A row due today has 0 days left and is not late. Overpaying by 1 gives a balance of -1,
    // which counts as settled but still shows days and a colour; an exact payment shows neither.
    const std::tuple<int, Date, Value, Array> cases[]{
        {40, now - 1, colour(21'976'025), {60, "1", "", false}}, {40, Date(), colour(21'976'025), {60, "", "", false}},
        {40, now, colour(21'933'552), {60, "", "0", false}},     {101, now - 1, colour(22'853'724), {-1, "", "", true}},
        {101, now + 3, colour(24'819'507), {-1, "", "3", true}}, {100, now + 3, NIL, {NIL, "", "", true}},
    };
    for (const auto& [paid, due, expectedColour, expectedCells] : cases) {
        SCOPED_TRACE(std::to_string(paid) + " paid, due " + due.toString());
        standOn("WPISY", entry({{"BRUTTO", 100}, {"WARTOSC_Z", paid}, {"TERMIN_P", due}}));
        EXPECT_EQ(settlements("colorBlock"), expectedColour);
        EXPECT_EQ(cells({"DO_ZAPLATY", "ZWLOKA", "CZAS_DO_Z", "ROZLICZONY"}), expectedCells);
    }
    // Record 1 is the first case above, 60 unpaid and a day late, so the colour differs through
    // dark mode alone.
    standOn("WPISY", 1);
    eval("Opcje:darkMode := .T.");
    EXPECT_EQ(settlements("colorBlock"), colour(18'687'630));
}

TEST_P(SettlementBrowse, AmountColumnsAreInZlotyAndOtherNamesAreFields) {
    standOn("WPISY",
            entry({{"BRUTTO", 1}, {"WARTOSC_R", 10}, {"VAT22", 7}, {"WARTOSC_Z", 2}, {"WALUTA", "EUR"}, {"KURS", 4}}));
    // BRUTTO is WARTOSC_R at the rate, 10 * 4 = 40, and not the field of that name. VAT is not
    // multiplied. Case matters: brutto reads the raw field, 1.
    EXPECT_EQ(cells({"BRUTTO", "VAT", "WARTOSC_Z", "brutto", "KURS"}), (Array{40, 7, 8, 1, 4}));
}

TEST_P(SettlementBrowse, TheLastRecordHasNoDaysInAListWithTotalsAndTheEndHasNone) {
    // The first and third rows are equal, so a difference between them comes from position alone.
    for (const Date due : {now - 2, now + 3, now - 2})
        addRow("WPISY", entry({{"BRUTTO", 100}, {"TERMIN_P", due}, {"OPOZNIENIE", 7}}));
    const auto days = [](int record) {
        standOn("WPISY", record);
        return cells({"OPOZNIENIE", "OPOZNIENIE_S", "ZWLOKA", "ZWLOKA_S", "CZAS_DO_Z_S", "DO_ZAPLATY"});
    };
    EXPECT_EQ(days(1), (Array{"7", "7", "2", "2", "", 100}));
    EXPECT_EQ(days(2), (Array{"7", "7", "", "", "3", 100}));
    // Columns ending in _S are blank on the last record, where the others still show 7 and 2.
    EXPECT_EQ(days(3), (Array{"7", "", "2", "", "", 100}));
    // Record 4 lies past the end: days are empty texts and the balance is NIL.
    EXPECT_EQ(days(4), (Array{"", "", "", "", "", NIL}));
}

TEST_P(SettlementBrowse, LooksUpARepresentativeAndTheCurrencyOfAnAccount) {
    const RowView contractor = standOn("KLIENT", {{"NAZWA_SKR", "ŻUBR"}, {"PRZED_HAND", "JK"}});
    addRow("KONTAB", {{"KONTO", "123"}, {"WALUTA", "ZŁ"}});
    EXPECT_EQ(settlements("PrzedstawicielHandlowy", "ŻUBR"), contractor.text("PRZED_HAND"));
    // A missing contractor gives blanks of the field's width, a missing account an empty text.
    EXPECT_EQ(settlements("PrzedstawicielHandlowy", "ŁOŚ"), "   ");
    EXPECT_EQ(settlements("walutaKonta", "123"), "ZŁ ");
    EXPECT_EQ(settlements("walutaKonta", "124"), "");
}

}  // namespace
}  // namespace vostrel
