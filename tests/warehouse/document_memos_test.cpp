/*
 * Checks the long texts of document lines and headers, which one message per field both writes and
 * reads. A text passed as the first argument is stored and answered, and without one the stored
 * text is read. A table name and a request to expand placeholders may follow. The tests cover the
 * current record, the choice of table and what happens when a field or an ID is lacking.
 */
#include "platform/runtime/module.hpp"
#include "platform/tekra/diagnostics.hpp"
#include "support/firm.hpp"
#include "support/scripted_user.hpp"

namespace vostrel {
namespace {

const Receiver warehouse("FunkcjeMagazynu");

using DocumentMemos = FirmTest;
ON_BOTH_STORAGES(DocumentMemos);

TEST_P(DocumentMemos, EachWritesAndReadsItsOwnFieldOfTheCurrentLine) {
    const std::vector<std::string> memos{"OPIS", "OPIS_RZ", "NAZWA", "NAZWA_RZ", "SWW", "SWW_RZ"};
    // A second line with other texts shows that the current line is the one used.
    addRow("OBROTYT", {{"OPIS", "inna"}, {"NAZWA", "inna"}});
    const RowView line = standOn("OBROTYT", {{"NUMER", 1}});
    const ExpectAreaKept kept;

    // All six are written before the first is read back, so a message that wrote into a
    // neighbour's field would show.
    for (const std::string& memo : memos)
        EXPECT_EQ(warehouse(memo, "treść " + memo), "treść " + memo);
    for (const std::string& memo : memos) {
        EXPECT_EQ(line.text(memo), "treść " + memo);
        // A number is not a text to store, so 0 reads and leaves the field as it was.
        EXPECT_EQ(warehouse(memo, 0), "treść " + memo);
    }
}

TEST_P(DocumentMemos, TheReasonOfACorrectionIsItsHeaders) {
    standOn("OBROTYD", {{"SYMBOL", "KFA"}, {"NUMER", 1}});
    warehouse("POWOD_K", "zwrot");
    EXPECT_EQ(warehouse("POWOD_K"), "zwrot");

    if (onSql()) {
        // On SQL the reason is also found from a line of the correction, by way of its header.
        standOn("OBROTYT", {{"SYMBOL", "KFA"}, {"NUMER", 1}});
        EXPECT_EQ(warehouse("POWOD_K"), "zwrot");
    }
}

TEST_P(DocumentMemos, OnlyADescriptionThatIsReadIsExpanded) {
    Module application;
    application.defineClass("FakturaUzupelnij", [](ClassBuilder& c) {
        c.method("Zmienne", [](const Value& variables) { Receiver{variables}("dodaj", "NUMER", "7/2024"); });
    });
    addRow("OBROTYT", {{"OPIS", "inna tabela"}});
    standOn("ZAMOWT", {{"NUMER", 1}});

    // The answer to a write keeps the placeholder even with true; the two reads below differ by
    // that flag alone.
    EXPECT_EQ(warehouse("OPIS", "do {NUMER}", "ZAMOWT", true), "do {NUMER}");
    EXPECT_EQ(warehouse("OPIS", NIL, "ZAMOWT"), "do {NUMER}");
    EXPECT_EQ(warehouse("OPIS", NIL, "ZAMOWT", true), "do 7/2024");
}

TEST_P(DocumentMemos, ATableNameCannotChangeTheQuery) {
    addRow("TOWAR", {{"NAZWA", "tajna"}});
    standOn("OBROTYT", {{"OPIS", "własny"}});

    // The text in place of a table name is not run as a query: the answer is the current line's
    // own description.
    EXPECT_EQ(warehouse("OPIS", NIL, "(SELECT NAZWA AS OPIS, ID FROM TOWAR)"), "własny");
}

TEST_P(DocumentMemos, ARowWithoutAnIdGivesOnlyItsOwnDescription) {
    if (!onSql())
        GTEST_SKIP() << "a line file has its ID";
    ScriptedUser user;
    Diagnostyka::wlaczona() = true;
    addRow("OBROTYT", {{"OPIS", "opis"}, {"NAZWA", "nazwa"}});
    // The query leaves out ID, so the current row cannot be traced back to its line.
    ASSERT_EQ(eval("XQL('#SELECT OPIS, NAZWA FROM OBROTYT')"), true);

    EXPECT_EQ(warehouse("OPIS"), "opis");
    // The row does hold nazwa, yet the answer is empty and the trace names ID.
    EXPECT_EQ(warehouse("NAZWA"), "");
    EXPECT_THAT(user.traces, ::testing::ElementsAre(::testing::HasSubstr("ID")));
    eval("XQLCLOSE()");
}

TEST_P(DocumentMemos, OnlyTheDatabasesErrorsAreTracedAndDropped) {
    ScriptedUser user;
    Diagnostyka::wlaczona() = true;
    dropFields("OBROTYT", {"SWW"});
    standOn("OBROTYT", {{"NUMER", 1}});
    const ExpectAreaKept kept;

    // On SQL the answer is empty and the trace names the field. On files the error itself comes
    // out and errorOf catches it.
    const std::string error = errorOf([] { EXPECT_EQ(warehouse("SWW"), ""); });
    EXPECT_THAT(onSql() ? user.traces.at(0) : error, ::testing::HasSubstr("SWW"));
}

}  // namespace
}  // namespace vostrel
