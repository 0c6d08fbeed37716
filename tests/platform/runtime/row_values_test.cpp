/*
 * Compares two ways of reading a record: RowView, which follows the cursor, and RowValues, the
 * copy that its values() takes. One template reads through either, so both must give the same
 * answers, errors included, on both storages. The tests then change, delete and leave the record,
 * or set its fields to NULL, and look at both again.
 */
#include "platform/morwal/tables.hpp"
#include "platform/runtime/text.hpp"
#include "support/firm.hpp"

namespace vostrel {
namespace {

using RowValuesOfARecord = FirmTest;
ON_BOTH_STORAGES(RowValuesOfARecord);

Decimal number(std::string_view text) {
    return Decimal::parse(text).value();
}

/// What a field holds in a new record, which a typed read gives for NULL.
Value blankOf(const RowView& row, std::string_view field) {
    // The field must exist, as the result of find() is used without a check.
    return row.cursor().layout()[*row.cursor().layout().find(field)].blank();
}

/// Every read that both kinds of row offer, of the fields of an entry.
template <typename Wiersz>
Value reads(const RowReads<Wiersz>& row) {
    // Errors are caught as texts, so that one comparison covers them along with the values. The
    // optional reads include a field that does not exist, where they must give a blank instead of
    // an error.
    return Array{row.text("NAZWA_SKR"),
                 row.trimmed("NAZWA_SKR"),
                 row.number("BRUTTO"),
                 row.integer("BRUTTO"),
                 row.date("DATA"),
                 row.logical("STORNO"),
                 row.empty("NUMER_DOK"),
                 row.has("BRUTTO"),
                 row.has("NO_SUCH"),
                 row.optionalText("NO_SUCH"),
                 row.optionalNumber("BRUTTO"),
                 row.optionalInteger("NO_SUCH"),
                 row.optionalLogical("STORNO"),
                 errorOf([&] { row.text("BRUTTO"); }),
                 errorOf([&] { row.number("NO_SUCH"); })};
}

TEST_P(RowValuesOfARecord, StayAsTakenWhenTheRecordIsWrittenDeletedAndLeft) {
    const RowView wpis = standOn("WPISY", {{"NAZWA_SKR", "ŻUBR"},
                                           {"BRUTTO", number("12.5")},
                                           {"DATA", Date(2024, 3, 1)},
                                           {"STORNO", true},
                                           {"NUMER_DOK", "FV 1"}});
    // Gives the later skip() a record to land on.
    addRow("WPISY", {{"NAZWA_SKR", "DRUGI"}, {"BRUTTO", 7}});
    // Has to be taken before the record changes; both this copy and the array read from the view
    // serve as the reference at the end.
    const RowValues przed = wpis.values();
    const Value odczyt = reads(wpis);
    EXPECT_EQ(reads(przed), odczyt);
    // The plain read may carry trailing blanks, hence the trimming here and the view's own text in
    // the expected array below. The integer read of 12.5 gives 12.
    EXPECT_EQ(trimRight(wpis.text("NAZWA_SKR")), "ŻUBR");
    EXPECT_EQ(odczyt, (Array{wpis.text("NAZWA_SKR"), "ŻUBR", number("12.5"), 12, Date(2024, 3, 1), true, false, true,
                             false, "", number("12.5"), 0, true, "the field BRUTTO of the table WPISY is not a text",
                             "the table WPISY has no field NO_SUCH"}));
    EXPECT_EQ(przed.tableName(), "WPISY");
    EXPECT_EQ(przed.recordNumber(), wpis.recordNumber());
    // Kept aside, because the view's number changes as the cursor moves.
    const int nRekord = wpis.recordNumber();

    wpis.set({{"NAZWA_SKR", "INNY"}, {"BRUTTO", 1}, {"STORNO", false}});
    EXPECT_EQ(wpis.trimmed("NAZWA_SKR"), "INNY");
    USUNREKORD(wpis);
    wpis.cursor().skip();
    EXPECT_EQ(wpis.trimmed("NAZWA_SKR"), "DRUGI");
    wpis.cursor().skip();
    // The deleted record and DRUGI are both behind the cursor now, and the view reads blanks.
    ASSERT_TRUE(wpis.atEnd());
    EXPECT_EQ(wpis.number("BRUTTO"), 0);

    EXPECT_EQ(reads(przed), odczyt);
    EXPECT_EQ(przed.recordNumber(), nRekord);

    // Past the end, as the row reads there: blank, one more than the last record.
    const RowValues naKoncu = wpis.values();
    EXPECT_EQ(reads(naKoncu), reads(wpis));
    EXPECT_EQ(naKoncu.recordNumber(), wpis.recordNumber());
    // Without a record behind them, both kinds must fail with the same message.
    EXPECT_EQ(errorOf([] { RowValues().text("NAZWA_SKR"); }), errorOf([] { RowView().text("NAZWA_SKR"); }));
}

TEST_P(RowValuesOfARecord, ReadANullAsTheBlankOfItsType) {
    const int nRekord = addRow(
        "WPISY",
        {{"NAZWA_SKR", "ŻUBR"}, {"BRUTTO", 3}, {"DATA", Date(2024, 3, 1)}, {"STORNO", true}, {"NUMER_DOK", "FV 1"}});
    // NULL is set by a direct statement, which touches all rows, here a single one. The other
    // storage gets blanks written instead, so that the typed reads below can share one
    // expectation.
    if (onSql())
        runSql("UPDATE WPISY SET NAZWA_SKR=NULL, BRUTTO=NULL, DATA=NULL, STORNO=NULL, NUMER_DOK=NULL");
    else
        standOn("WPISY", nRekord)
            .set({{"NAZWA_SKR", ""}, {"BRUTTO", 0}, {"DATA", Date()}, {"STORNO", false}, {"NUMER_DOK", ""}});
    // Positioned again after the change, so that the view and its copy start from the new
    // contents.
    const RowView wpis = standOn("WPISY", nRekord);
    const RowValues wartosci = wpis.values();

    // The untyped value() shows the difference between NULL and a blank; the typed reads hide it.
    EXPECT_EQ(wartosci.value("BRUTTO").isNil(), onSql());
    EXPECT_EQ(wpis.value("BRUTTO").isNil(), onSql());
    ASSERT_TRUE(isBlank(blankOf(wpis, "NAZWA_SKR").text()));
    // In the order of reads(). A NULL field still exists, so has() stays true for BRUTTO, while
    // empty() is true for NUMER_DOK. The first element comes from the layout because a blank text
    // may be made of spaces.
    const Value blank = Array{blankOf(wpis, "NAZWA_SKR"),
                              "",
                              0,
                              0,
                              Date(),
                              false,
                              true,
                              true,
                              false,
                              "",
                              0,
                              0,
                              false,
                              "the field BRUTTO of the table WPISY is not a text",
                              "the table WPISY has no field NO_SUCH"};
    EXPECT_EQ(reads(wpis), blank);
    EXPECT_EQ(reads(wartosci), blank);
}

}  // namespace
}  // namespace vostrel
