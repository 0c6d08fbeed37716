/*
 * Checks the texts made from document numbers, the stamp of the last change, and the search for a
 * document by partner, number and date. The key and stamp tests need no firm; the others run on
 * both storages with rows added for the purpose.
 */
#include "entries.hpp"
#include "platform/runtime/clock.hpp"

namespace vostrel {
namespace {

using namespace std::chrono_literals;

TEST(EntryKeys, HaveFixedWidths) {
    // The key is padded to 45 characters: 9 of the number, with Ż counted as one, and 36 spaces.
    // The two keys below right-align the month in 2 places and the number in 5.
    EXPECT_EQ(entries("KluczDokumentu", "Ż 12/2024"), "Ż 12/2024" + std::string(36, ' '));
    EXPECT_EQ(entries("KluczDowoduWewnetrznego", 3, 12), " 3   12");
    EXPECT_EQ(entries("KluczNotyKsiegowej", 12, 345), "12  345");
}

TEST(ChangeStamp, IsMadeByTheFirstReadAndMovesOnlyWithAChange) {
    fixClock({Date(2024, 1, 31), 14h + 5min + 9s});
    EXPECT_EQ(entries("dataOstatniejModyfikacji"), "31-01-2024 14:05:09");
    // The clock moves on but nothing has changed, so the second read must repeat the first stamp.
    // Only the change message takes the new time.
    fixClock({Date(2024, 2, 1), 7h});
    EXPECT_EQ(entries("dataOstatniejModyfikacji"), "31-01-2024 14:05:09");
    EXPECT_EQ(entries("zmianaWDokumentachKsiegowych", "WPISY"), NIL);
    EXPECT_EQ(entries("dataOstatniejModyfikacji"), "01-02-2024 07:00:00");
}

using EntryNumbers = FirmTest;
ON_BOTH_STORAGES(EntryNumbers);

TEST_P(EntryNumbers, OfProofsAndNotesArePrinted) {
    // A month of 0 is left out of the number, while a number of 0 gives no text at all.
    EXPECT_EQ(entries("pelenNumerDowoduWewnetrznego", 2022, 0, 7), "7/2022");
    EXPECT_EQ(entries("pelenNumerDowoduWewnetrznego", 2022, 3, 0, true), "");

    standOn("DW", {{"MIESIAC", 3}, {"NUMER", 7}}, 2023);
    // Month and number come from the current row, but the year does not: the row lies in 2023 and
    // the current year, 2024, is printed.
    EXPECT_EQ(entries("pelenNumerDowoduWewnetrznego", NIL, NIL, NIL, true), "DW 7/03/2024");
    eval("oUstawieniaFirmy:DW_PREFIKS := 1");
    EXPECT_EQ(entries("pelenNumerDowoduWewnetrznego", 2023, NIL, NIL, true), "Dowód wewnętrzny nr 7/03/2023");
    EXPECT_EQ(entries("pelenNumerNotyKsiegowej", NIL, NIL, NIL, true), "7/03/2024");
}

TEST_P(EntryNumbers, FindADocumentInTheJournalFirstAndLeaveItOpen) {
    const Date first(2024, 1, 1);
    const Date second(2024, 1, 2);
    const auto add = [](const char* table, Date date, int amount) {
        addRow(table, {{"NAZWA_SKR", "ALFA"}, {"NUMER_DOK", "FV 1"}, {"DATA", date}, {"BRUTTO", amount}});
    };
    add("WPISY", first, 1);
    add("WPISY", second, 2);
    add("DZIENNIK", second, 3);
    standOn("KLIENT", {{"NAZWA_SKR", "BETA"}});

    const ExpectAreaKept kept;
    // Only WPISY has the first date, hence 1. Both tables have the second, and DZIENNIK wins with
    // 3. An empty date or NIL matches any date, so the journal wins again.
    for (const auto& [date, amount] : {std::pair<Value, int>{first, 1}, {second, 3}, {Date(), 3}, {NIL, 3}}) {
        ASSERT_EQ(call("XQLDOKUMENTKSIEGOWY", 2024, "ALFA", "FV 1", date), true);
        EXPECT_EQ(eval("BRUTTO"), amount) << date;
        // A found document stays open in its own area, so each round closes it before the next
        // search.
        call("XQLCLOSE");
    }
    // A date that is given must match exactly; 3 January finds nothing although the partner and
    // number do.
    EXPECT_EQ(call("XQLDOKUMENTKSIEGOWY", 2024, "ALFA", "FV 1", second + 1), false);
    EXPECT_EQ(call("XQLDOKUMENTKSIEGOWY", 2023, "ALFA", "FV 1"), false);
}

}  // namespace
}  // namespace vostrel
