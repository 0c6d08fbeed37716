/*
 * Runs the editing, copying and moving of accounting entries on both storages, always through
 * messages sent with entries(). Editing tests replace the person and the window with a scripted
 * user, then look at what the window was handed and which work area is still open. Copying tests
 * compare the rows of WPISY and DZIENNIK before and after, since a move must end with the entry in
 * exactly one of them. Child processes play the other workstations: they stop while holding a
 * lock, or are killed in the middle of a move.
 */
#include <csignal>
#include <thread>

#include "entries.hpp"
#include "platform/morwal/data_folders.hpp"
#include "platform/runtime/files.hpp"
#include "platform/runtime/module.hpp"
#include "support/child_process.hpp"
#include "support/scripted_user.hpp"
#include "support/tables_by_hand.hpp"

namespace vostrel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The block captures the fixture itself, so runs tells at any moment whether the code handed to an
// edit has been executed.
struct EntryEditing : FirmTest {
    ScriptedUser user;
    int runs = 0;
    const Block afterwards = makeBlock([this] { ++runs; });
};
ON_BOTH_STORAGES(EntryEditing);

TEST_P(EntryEditing, KeepsTheTableOpenUntilTheWindowEnds) {
    addRow("DZIENNIK", {{"UID", "A"}}, 2023);
    // The row sought is added second, so an edit that simply took the first row would fail on both
    // the record number and BRUTTO.
    const int record = addRow("DZIENNIK", {{"UID", "B"}, {"BRUTTO", 5}}, 2023);
    standOn("KLIENT", Fields());
    const int callers = selectedArea();
    const ExpectAreaKept kept;

    user.willAnswer({ScriptedUser::yes});
    EXPECT_EQ(entries("edytujDokumentKsiegowyWgUID", "DZIENNIK", 2023, "B", afterwards), NIL);
    EXPECT_THAT(user.questions, ElementsAre("Czy na pewno chcesz edytować zaksięgowany dokument?"));
    ASSERT_THAT(user.hostMessages, ElementsAre("EdycjaZaksiegowanegoDokumentu:new",
                                               "EdycjaZaksiegowanegoDokumentu:wylaczPrzyciskiPoruszania",
                                               "EdycjaZaksiegowanegoDokumentu:naKoniec"));
    // The edited table stays open in an area of its own, but the caller must get back the area it
    // had selected.
    EXPECT_EQ(selectedArea(), callers);
    EXPECT_EQ(runs, 0);

    // Positions in an Array count from 1, so at(2) is the area, between the title and the record,
    // while hostArguments counts the messages from 0.
    const int area = user.hostArguments[0].array().at(2).integer();
    EXPECT_EQ(user.hostArguments[0], (Array{"Edycja zaksięgowanego dokumentu", area, record}));
    // Reading BRUTTO here shows that the area is still open after the call and stands on row B.
    selectArea(area);
    EXPECT_EQ(eval("BRUTTO"), 5);
    // The third message, naKoniec, got the closing block as its first argument. Running it by hand
    // stands in for the end of the window, and only then may runs go from 0 to 1.
    user.hostArguments[2].array().at(1).block()();
    EXPECT_EQ(runs, 1);
}

TEST_P(EntryEditing, LeavesNothingOpenWithoutAnEntryAYesOrAWindow) {
    standOn("WPISY", {{"UID", "A"}});
    std::vector<std::string> titles;
    Module host;
    // This class has only a constructor, which records its title and returns nothing, so an edit
    // that gets a yes still ends up without a window.
    host.defineClass("EdycjaWpisu", [&](ClassBuilder& c) {
        c.method("new", [&](const std::string& title) { titles.push_back(title); });
    });
    const ExpectAreaKept kept;

    // The row was added to the current year, so the search in 2023 misses it. The calls below pass
    // NIL for the year and do reach it.
    EXPECT_EQ(entries("edytujDokumentKsiegowyWgUID", "WPISY", 2023, "A", afterwards), eval("FunkcjeKsiegowe()"));
    EXPECT_THAT(user.failures, ElementsAre("Nie odnaleziono dokumentu do edycji."));

    // The two calls take the answers in turn. The no stops the first before any window is made,
    // which is why titles holds one entry after two calls.
    user.willAnswer({ScriptedUser::no, ScriptedUser::yes});
    entries("edytujDokumentKsiegowyWgUID", "WPISY", NIL, "A", afterwards);
    entries("edytujDokumentKsiegowyWgUID", "WPISY", NIL, "A", afterwards);
    EXPECT_EQ(user.questions.front(), "Czy na pewno chcesz edytować wprowadzony dokument?");
    EXPECT_THAT(titles, ElementsAre("Edycja wprowadzanego dokumentu"));
    EXPECT_EQ(runs, 0);

    // The table argument must be a bare name; one with a condition attached is refused with an
    // error instead of becoming part of a query.
    EXPECT_THAT(errorOf([] { entries("edytujDokumentKsiegowyWgUID", "WPISY WHERE ROK={1} --", NIL, "A"); }),
                HasSubstr("is not a table's name"));
}

using EntryCopying = FirmTest;
ON_BOTH_STORAGES(EntryCopying);

const Fields invoice{{"NUMER_DOK", "FV 1"}, {"UWAGI", "uwaga"}, {"NOTATKI", "notatka"}, {"OPIS_KDBR", "opis"}};
// Rows are compared as arrays of values in the order of these names, so this list and the values
// in oneInvoice must keep the same order.
const std::vector<std::string> copied{"NUMER_DOK", "UWAGI", "NOTATKI", "OPIS_KDBR"};
const Array oneInvoice{Value(Array{"FV 1", "uwaga", "notatka", "opis"})};

TEST_P(EntryCopying, TakesTheMemosAlongAndAMoveDeletesTheSource) {
    standOn("WPISY", invoice);
    const ExpectAreaKept kept;
    // A year's folder before the name sends the copy to that year. The bare name in the move below
    // means the current year, as the ROK of 2024 confirms.
    entries("copyRecord", "WPISY", yearFolder(2023) + "DZIENNIK");
    EXPECT_EQ(rowsOf("DZIENNIK", copied, 2023), oneInvoice);
    EXPECT_EQ(rowsOf("WPISY", copied), oneInvoice);

    entries("moveRecord", "WPISY", "DZIENNIK");
    EXPECT_EQ(rowsOf("DZIENNIK", copied), oneInvoice);
    EXPECT_EQ(rowsOf("DZIENNIK", {"ROK"}), Array{Value(Array{2024})});
    EXPECT_EQ(rowsOf("WPISY", copied), Array());
}

TEST_P(EntryCopying, PostsOnceAnEntryThatTwoWorkstationsMove) {
    ChildProcess other([] {
        const Lock lock = RECLOCK(standOn("WPISY", invoice));
        // The child stops with the lock held, so the parent can stand on the entry while it still
        // exists. Resuming it earlier could let the child delete the row first, and the parent
        // would never hold an outdated position.
        raise(SIGSTOP);
        // Time enough for a move that does not wait for the lock to make its copy.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        entries("moveRecord", "WPISY", "DZIENNIK");
    });
    other.awaitStop();
    standOn("WPISY", 1);
    other.resume();

    // This move has to wait for the child's lock and then look at the entry again. Relying on what
    // it saw before the wait would post the invoice twice.
    EXPECT_THAT(errorOf([] { entries("moveRecord", "WPISY", "DZIENNIK"); }), HasSubstr("already been moved"));
    EXPECT_TRUE(other.succeeds());
    EXPECT_EQ(rowsOf("DZIENNIK", copied), oneInvoice);
}

TEST_P(EntryCopying, CanLeaveTheCopyOpenAndLocked) {
    standOn("WPISY", invoice);
    const ExpectAreaKept kept;
    // With false as the last argument the copy's area stays selected and its row keeps one lock,
    // so closing it falls to the caller.
    entries("copyRecord", "WPISY", "DZIENNIK", false);
    EXPECT_EQ(currentRow().cursor().tableName(), "DZIENNIK");
    EXPECT_EQ(eval("NOTATKI"), "notatka");
    EXPECT_EQ(areaOf(currentRow()).locks.size(), 1U);
    call("ZAMKNIJZBIOR");
}

TEST_P(EntryCopying, ThatCannotBeWholeLeavesTheEntryWhereItIs) {
    // The invoice has text in OPIS_KDBR, so a copy into a table without that field would lose it.
    // The move must fail before it deletes the source, and leave no partial row in DZIENNIK
    // either.
    dropFields("DZIENNIK", {"OPIS_KDBR"});
    standOn("WPISY", invoice);
    const ExpectAreaKept kept;
    EXPECT_THROW(entries("moveRecord", "WPISY", "BRAK"), RuntimeError);
    EXPECT_THROW(entries("moveRecord", "WPISY", "DZIENNIK"), RuntimeError);
    EXPECT_THROW(entries("moveRecord", "WPISY --", "WPISY"), RuntimeError);
    EXPECT_EQ(rowsOf("WPISY", copied), oneInvoice);
    EXPECT_EQ(rowsOf("DZIENNIK", {"NUMER_DOK"}), Array());
}

TEST_P(EntryCopying, ToNoTableNamesWhatWasGiven) {
    standOn("WPISY", invoice);
    const ExpectAreaKept kept;
    const std::pair<std::string, std::string> cases[] = {
        {"", R"(there is no table "")"},
        {"BRAK", "there is no table BRAK"},
        {yearFolder(2024), "there is no table " + yearFolder(2024)},
    };
    // Three targets with two messages make six failed calls, after which the source row must still
    // be there unchanged.
    for (const auto& [target, error] : cases)
        for (const char* message : {"copyRecord", "moveRecord"})
            EXPECT_THAT(errorOf([&] { entries(message, "WPISY", target); }), testing::EndsWith(error))
                << message << " to \"" << target << '"';
    EXPECT_EQ(rowsOf("WPISY", copied), oneInvoice);
}

TEST_P(EntryCopying, DoesNotTakeAnUnreadableMemoForAnEmptyOne) {
    // The source lacks the field here. Treating that as an empty memo would let the move go on and
    // delete the entry, so it has to throw.
    dropFields("WPISY", {"NOTATKI"});
    standOn("WPISY", Fields());
    EXPECT_THROW(entries("moveRecord", "WPISY", "DZIENNIK"), RuntimeError);
    EXPECT_EQ(rowsOf("WPISY", {"ROK"}).array().size(), 1U);
}

TEST_P(EntryCopying, KilledAtAnyOfItsWritesAMoveLeavesTheEntryWhereItWasAndCanBeDoneAgain) {
    // Each process opens the firm's files for itself, so that none shares the locks of the one that is killed.
    closeFirmDatabase();
    const auto elsewhere = [](const std::function<void()>& work) { return ChildProcess(work).succeeds(); };
    // Lists a table once for each matching row. A doubled entry therefore gives two elements and a
    // lost one gives none, and neither equals the one-element arrays expected below.
    const auto tablesOf = [](const std::string& cNumer) {
        Array tables;
        for (const char* cTabela : {"WPISY", "DZIENNIK"}) {
            const Value rows = rowsOf(cTabela, {"NUMER_DOK"});
            for (std::ptrdiff_t n = std::ranges::count(rows.array(), Value(Array{cNumer})); n > 0; --n)
                tables.add(cTabela);
        }
        return Value(tables);
    };
    // Counts the write at which the move is killed. If a move made five writes, rounds 1 to 5
    // would be killed and round 6 would finish and end the loop, so no write is skipped.
    int write = 1;
    for (;; ++write) {
        // A number of its own for each round keeps rows left by earlier rounds out of the count.
        const std::string cNumer = "FV " + std::to_string(write);
        ASSERT_TRUE(elsewhere([&] { addRow("WPISY", {{"NUMER_DOK", cNumer}}); }));
        // Each round appends one row to WPISY and moved rows keep their place in the numbering, so
        // the row of round n is record n.
        const int record = write;
        const auto move = [&] {
            standOn("WPISY", record);
            entries("moveRecord", "WPISY", "DZIENNIK");
        };
        if (!ChildProcess::killedAtWrite(write, move))
            break;
        // The next workstation to open the firm finds the entry in one table, and moves it once if it is not moved.
        ASSERT_TRUE(elsewhere([&] {
            openFirm(root(), RokKsiegowy());
            const Value left = tablesOf(cNumer);
            // Either table will do, because the kill may fall before or after the write that
            // settles the move. Both tables at once, or neither, will not.
            EXPECT_TRUE(left == Value(Array{"WPISY"}) || left == Value(Array{"DZIENNIK"}))
                << literal(left) << " after write " << write;
            // So do programs that read up to the end mark.
            if (!onSql()) {
                Array read;
                for (const char* cTabela : {"WPISY", "DZIENNIK"})
                    for (const std::string& number :
                         readUpToTheEndMark(*findPath(dbfTablePath(root() + "/2024", cTabela)), "NUMER_DOK"))
                        if (number == cNumer)
                            read.add(cTabela);
                EXPECT_EQ(Value(read), left) << "after write " << write;
            }
            if (left == Value(Array{"WPISY"}))
                move();
            EXPECT_EQ(tablesOf(cNumer), Value(Array{"DZIENNIK"})) << "after write " << write;
        }));
    }
    // The last round was not killed, so its move must have completed without help.
    EXPECT_EQ(tablesOf("FV " + std::to_string(write)), Value(Array{"DZIENNIK"}));
    // Guards against a loop that proves nothing: a value above 2 means that at least writes 1 and
    // 2 were really interrupted.
    EXPECT_GT(write, 2);
}

}  // namespace
}  // namespace vostrel
