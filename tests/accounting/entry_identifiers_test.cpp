/*
 * Checks how entries get their identifiers, how these are looked up across the years, and which
 * icon an entry shows. Most tests stand on a row, send a message and read the row back on both
 * storages. Where two workstations meet, a child process stops itself at a chosen point, so that
 * the order of reads, locks and writes is fixed and not left to timing.
 */
#include <csignal>
#include <set>

#include "entries.hpp"
#include "platform/morwal/numbers.hpp"
#include "platform/runtime/files.hpp"
#include "support/child_process.hpp"

namespace vostrel {
namespace {

using EntryIdentifiers = FirmTest;
ON_BOTH_STORAGES(EntryIdentifiers);

TEST(NewIdentifier, IsTenOfAllTheDigitsAndLetters) {
    // The fixed seed makes the run repeatable. 200 identifiers of 10 characters give 2000 draws,
    // plenty for each of the 10 + 26 + 26 = 62 characters to turn up.
    seedRandom(1);
    std::set<char> drawn;
    for (int i = 0; i < 200; ++i) {
        const std::string identifier = entries("newUID").text();
        ASSERT_THAT(identifier, testing::MatchesRegex("[0-9A-Za-z]{10}"));
        drawn.insert(identifier.begin(), identifier.end());
    }
    EXPECT_EQ(drawn.size(), 62U);
}

TEST_P(EntryIdentifiers, AreFilledOnlyWhereMissing) {
    // A new UID also resets UID_SYNC, here from 5 to 0. Once the UID is there, a second call must
    // leave both fields alone, so the 6 set below survives.
    const RowView entry = standOn("WPISY", {{"UID_SYNC", 5}});
    entries("uzupelnijUIDJesliBrakuje");
    const std::string given = entry.trimmed("UID");
    EXPECT_EQ(given.size(), 10U);
    EXPECT_EQ(entry.number("UID_SYNC"), 0);

    entry.set("UID_SYNC", 6);
    entries("uzupelnijUIDJesliBrakuje");
    EXPECT_EQ(rowsOf("WPISY", {"UID", "UID_SYNC"}), (Array{Value(Array{given, 6})}));

    // A table without UID_SYNC must still get its UID.
    dropFields("DZIENNIK", {"UID_SYNC"});
    standOn("DZIENNIK", Fields());
    entries("uzupelnijUIDJesliBrakuje");
    EXPECT_FALSE(currentRow().empty("UID"));
}

TEST_P(EntryIdentifiers, AreLeftToTheWorkstationThatHoldsTheEntry) {
    ChildProcess other([] {
        const RowView entry = standOn("WPISY", Fields());
        const Lock lock = RECLOCK(entry);
        raise(SIGSTOP);
    });
    other.awaitStop();
    standOn("WPISY", 1);
    // The child is still stopped and keeps its lock, so the call has to give up without writing
    // instead of waiting for it.
    entries("uzupelnijUIDJesliBrakuje");
    EXPECT_TRUE(currentRow().empty("UID"));
}

TEST_P(EntryIdentifiers, ThatAnotherWorkstationHasJustGivenAreKept) {
    ChildProcess other([] {
        const RowView entry = standOn("WPISY", Fields());
        raise(SIGSTOP);
        entry.set("UID", "pierwszy");
    });
    other.awaitStop();
    // This read sees an empty UID before the child writes one. The fill must read the row afresh,
    // or it would replace "pierwszy" on the strength of the old value.
    ASSERT_TRUE(standOn("WPISY", 1).empty("UID"));
    other.resume();
    ASSERT_TRUE(other.succeeds());

    entries("uzupelnijUIDJesliBrakuje");
    EXPECT_EQ(rowsOf("WPISY", {"UID"}), Array{Value(Array{"pierwszy"})});
}

TEST_P(EntryIdentifiers, AreSoughtFromTheYearBeforeOn) {
    addYears({2022, 2026});
    // A folder whose name is not a year lies among the years and must not disturb the search.
    makeFolder(root() + "/20240131");
    struct Case {
        const char* table;
        int year;
        bool found;
    };
    int number = 0;
    // With 2024 as the current year the search starts at 2023 and goes on to 2026, so the row of
    // 2022 is missed. IMPORT is the exception: its row of 2024 is found but that of 2023 is not.
    for (const auto& [table, year, found] : {Case{"WPISY", 2026, true},
                                             {"DZIENNIK", 2024, true},
                                             {"OBROTYD", 2023, true},
                                             {"IMPORT", 2024, true},
                                             {"IMPORT", 2023, false},
                                             {"DZIENNIK", 2022, false}}) {
        const std::string name = std::to_string(++number);
        addRow(table, {{"UID", "U" + name}, {"KSEF_REF", "K" + name}}, year);
        const ExpectAreaKept kept;
        EXPECT_EQ(entries("istniejeUID", "U" + name), found) << table << year;
        EXPECT_EQ(entries("istniejeKsef", "K" + name), found) << table << year;
    }
    // Letter case counts, and a KSEF_REF is not accepted as a UID.
    EXPECT_EQ(entries("istniejeUID", "u1"), false);
    EXPECT_EQ(entries("istniejeUID", "K1"), false);

    // The search now starts at 2027, which leaves out U1 in 2026.
    RokKsiegowy() = 2028;
    EXPECT_EQ(entries("istniejeUID", "U1"), false);
}

TEST_P(EntryIdentifiers, DecideTheIconBeforeAnAttachmentDoes) {
    // The first three rows all have an attachment, yet its icon shows only for BFK, even though
    // that row has a KSEF_REF as well.
    for (const auto& [fields, icon] :
         {std::pair<Fields, const char*>{{{"KSEF_REF", "1"}, {"ZALACZNIK", true}}, "IkonaKSeF"},
          {{{"KSEF_TYP", "OFF"}, {"ZALACZNIK", true}}, "IkonaKSeFOffline"},
          {{{"KSEF_REF", "1"}, {"KSEF_TYP", "BFK"}, {"ZALACZNIK", true}}, "IkonaZalacznika"},
          {{}, "IkonaBrak"}}) {
        standOn("WPISY", fields);
        EXPECT_EQ(entries("ikona"), eval(icon)) << icon;
    }
}

}  // namespace
}  // namespace vostrel
