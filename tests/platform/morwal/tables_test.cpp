/*
 * Tests tables, records and groups of writes on a firm kept in files and on one kept in an SQL
 * database. The first half opens tables by name or path and checks what reading, copying, skipping
 * and failed writes leave behind. The second half is about AllOrNone, whose writes last only if
 * keep() is called, and which must hold even when a process is killed in the middle. Those tests
 * use child processes as workstations and order them by signals, by files in the firm's folder or
 * by waiting for their end; the expected rows depend on that order.
 */
#include <sched.h>

#include <array>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <initializer_list>
#include <thread>
#include <utility>

#include "platform/morwal/dictionary.hpp"
#include "platform/runtime/files.hpp"
#include "platform/storage/dbf/dbf_storage.hpp"
#include "support/child_process.hpp"
#include "support/firm.hpp"
#include "support/programs.hpp"

namespace vostrel {
namespace {

using namespace std::chrono_literals;
using ::testing::HasSubstr;

/// Payments of these amounts, in a firm that each process then opens for itself.
void paymentsForEachProcess(std::initializer_list<int> amounts) {
    for (const int amount : amounts)
        addRow("ZAPLATK", {{"KWOTA", amount}});
    // Closed so that a process started afterwards does not inherit this one's open database.
    closeFirmDatabase();
}

using Tables = FirmTest;
ON_BOTH_STORAGES(Tables);

TEST_P(Tables, ShowTheYearThatTheirPathOrTheCurrentFolderNames) {
    addRow("WPISY", {{"NUMER_DOK", "old"}}, 2023);
    addRow("WPISY", {{"NUMER_DOK", "new"}});

    EXPECT_EQ(OTWORZZBIOR("wpisy")->trimmed("NUMER_DOK"), "new");
    // Doubled backslashes, other letter case and the extension must not keep the path from naming
    // the table of 2023.
    EXPECT_EQ(OTWORZZBIOR(KatalogKorzenia() + "\\2023\\\\Wpisy.DBF")->trimmed("NUMER_DOK"), "old");
    {
        const SwitchedYear switched(2023);
        // Drops the separator that ends the path, so the year has to be found without it.
        KatalogDanych().pop_back();
        (void)RECAPPEND(*OTWORZZBIOR("WPISY"), {{"NUMER_DOK", "appended"}});
    }
    EXPECT_EQ(rowsOf("WPISY", {"NUMER_DOK"}, 2023), (Array{Array{"old"}, Array{"appended"}}));
    EXPECT_EQ(rowsOf("WPISY", {"NUMER_DOK", "ROK"}), Array{Value(Array{"new", 2024})});
}

TEST_P(Tables, InASnapshotFolderAreAlwaysFiles) {
    addRow("SRODKI", {{"NR_INWEN", "current"}});
    makeFolder(KatalogDanych() + "ST-03");
    createDbfTable(nativePath(KatalogDanych() + "ST-03\\SRODKI.dbf"), XDLTABLE("SRODKI").layout);

    // The current SRODKI has a row, so finding none proves that the snapshot's own file was
    // opened, also where the firm is on SQL.
    EXPECT_TRUE(OTWORZZBIOR(KatalogDanych() + "ST-03\\SRODKI")->atEnd());
    // A snapshot that does not exist opens nothing; it must not fall back to the current table.
    EXPECT_FALSE(OTWORZZBIOR(KatalogDanych() + "ST-04\\SRODKI"));
}

TEST_P(Tables, ThatAreMissingLeaveTheCallersAreaOutOfReach) {
    dropTable("KURS");
    standOn("KLIENT", {{"NAZWA_SKR", "A"}});
    const ExpectAreaKept kept;

    EXPECT_EQ(call("OTWORZZBIOR", "KURS"), -1);
    EXPECT_EQ(call("OTWORZZBIOR", "NIE_MA"), -1);
    for (const std::string& folder :
         std::vector<std::string>{"", "/", "..", "\\", KatalogDanych(), KatalogDanych() + ".."})
        EXPECT_EQ(call("OTWORZZBIOR", folder), -1) << folder;
    EXPECT_FALSE(XQL("FROM KURS"));
    // KLIENT is still the selected area here. Deleting through the failed opening has to raise an
    // error, or it would delete the caller's record.
    EXPECT_EQ(errorOf([] { USUNREKORD(*OTWORZZBIOR("KURS")); }), "there is no table KURS");
    // A malformed name is an error, unlike a well-formed name without a table, which gives -1.
    EXPECT_THAT(errorOf([] { call("OTWORZZBIOR", "KURS WHERE"); }), HasSubstr("is not a table's name"));
}

TEST_P(Tables, KeepARecordAsItWasWhenAValueDoesNotFit) {
    const RowView row = standOn("KURS", {{"WALUTA", "EUR"}, {"KURS", 4.25_dec}});

    // KURS would fit and stands before WALUTA, which does not. The row must take both or neither,
    // so 4.25 stays.
    EXPECT_THAT(errorOf([&] { row.set({{"KURS", 5}, {"WALUTA", std::string(99, 'x')}}); }), HasSubstr("does not fit"));
    EXPECT_THAT(errorOf([&] { row.set("KURS", 1'000'000'000'000'000'000'000_dec); }), HasSubstr("does not fit"));
    // The failed append must not leave a blank record behind; the next check finds one row.
    EXPECT_EQ(errorOf([&] { (void)RECAPPEND(row, {{"DATA", "today"}}); }), "the field DATA takes a date");
    EXPECT_EQ(rowsOf("KURS", {"WALUTA", "KURS"}), Array{Value(Array{"EUR", 4.25_dec})});
}

TEST_P(Tables, CopyTheFieldsThatBothHave) {
    dropFields("DZIENNIK", {"UID"});
    addRow("DZIENNIK", {{"NUMER_DOK", "first"}});
    standOn("WPISY", {{"NUMER_DOK", "Ż/1"}, {"UID", "x"}, {"NOTATKI", "left out"}, {"UWAGI", "kept"}});
    const int source = selectedArea();

    const Value target = call("OTWORZZBIOR", "DZIENNIK");
    // UID is passed over because DZIENNIK has lost that field, and NOTATKI because the list
    // excludes it. The copy becomes a new record after "first" and does not overwrite it.
    call("COPYRECORD", source, target, NIL, Array{"NOTATKI"}, false);
    call("RECUNLOCK");
    call("XQLDELETERECORD", "WPISY");
    call("ZAMKNIJZBIOR");

    EXPECT_EQ(selectedArea(), source);
    EXPECT_EQ(rowsOf("DZIENNIK", {"NUMER_DOK", "NOTATKI", "UWAGI"}),
              (Array{Array{"first", "", ""}, Array{"Ż/1", "", "kept"}}));
    EXPECT_EQ(rowsOf("WPISY", {}), Array());
}

TEST_P(Tables, CopyARecordIntoTheYearOfTheTableOpenedForIt) {
    standOn("WPISY", {{"NUMER_DOK", "from 2024"}});
    const int source = selectedArea();

    const Value target = call("OTWORZZBIOR", KatalogKorzenia() + "2023\\DZIENNIK");
    call("COPYRECORD", source, target, NIL, NIL, false);
    call("RECUNLOCK");
    call("ZAMKNIJZBIOR");

    EXPECT_EQ(rowsOf("DZIENNIK", {"NUMER_DOK"}, 2023), Array{Value(Array{"from 2024"})});
    EXPECT_EQ(rowsOf("DZIENNIK", {"NUMER_DOK"}), Array());
    if (onSql()) {
        // The database tells years apart by ROK, so the copy must take the target's 2023 and not
        // the 2024 of its source.
        EXPECT_EQ(rowsOf("DZIENNIK", {"ROK"}, 2023), Array{Value(Array{2023})});
    }
}

TEST_P(Tables, AreSkippedByAsManyRecordsAsAskedButNeverBackwards) {
    for (const int rate : {1, 2, 3})
        addRow("KURS", {{"KURS", rate}});
    const RowView row = standOn("KURS", 1);

    // Moves from record 1 to record 3. The refused step back must leave it there.
    call("DbSkip", 2);
    EXPECT_THAT(errorOf([] { call("DbSkip", -1); }), HasSubstr("only forwards"));
    EXPECT_EQ(row.number("KURS"), 3);
}

TEST_P(Tables, AreBlankAndUnwritablePastTheirEnd) {
    const RowView row = standOn("KURS", {{"KURS", 4}});
    call("DbSkip");

    EXPECT_EQ(call("Eof"), true);
    // Past the end the record number is one more than the number of records, here 1 + 1.
    EXPECT_EQ(call("RecNo"), 2);
    EXPECT_EQ(row.number("KURS"), 0);
    EXPECT_EQ(errorOf([&] { row.set("KURS", 1); }), "the table KURS is on no record");
}

TEST_P(Tables, SurviveTheFirmBeingMadeAgain) {
    addRow("WPISY", {{"NUMER_DOK", "1"}});
    // The firm exists already: making it again adds 2025 and keeps the rows. The storage asked for
    // here does not convert a firm that is on SQL.
    createFirm(root(), {2024, 2025}, FirmStorage::files);
    openFirm(root());

    EXPECT_EQ(RokKsiegowy(), 2025);
    EXPECT_EQ(ISSQL(), onSql());
    EXPECT_EQ(rowsOf("WPISY", {}, 2024).array().size(), 1U);
}

TEST_P(Tables, KeepWritesTogetherAllOrNone) {
    addRow("ZAPLATK", {{"KWOTA", 1}});
    addRow("ZAPLATK", {{"KWOTA", 2}});
    const RowView first = openRecord("ZAPLATK", 1);
    const RowView second = openRecord("ZAPLATK", 2);
    const auto amounts = [] { return rowsOf("ZAPLATK", {"KWOTA"}); };
    // The outer group brings the first amount to 11, deletes the second record and appends to
    // WPISY. The inner group that is kept leaves 12; the other one falls back from 13 to 12. The
    // exception then ends the outer group without keep(), which undoes the kept inner write too.
    EXPECT_THROW(
        {
            const AllOrNone together(first, [&] { return std::array{FORCERECLOCK(first), FORCERECLOCK(second)}; });
            EXPECT_TRUE(together.undoes());
            first.set("KWOTA", 10);
            first.set("KWOTA", 11);
            USUNREKORD(second);
            (void)RECAPPEND(*OTWORZZBIOR("WPISY"), {{"NUMER_DOK", "FV 1"}, {"UWAGI", std::string(700, 'x')}});
            {
                const AllOrNone kept(second, [&] { return FORCERECLOCK(first); });
                first.set("KWOTA", 12);
                kept.keep();
            }
            {
                const AllOrNone undone(second, [&] { return FORCERECLOCK(first); });
                first.set("KWOTA", 13);
            }
            EXPECT_EQ(first.number("KWOTA"), 12);
            throw RuntimeError("stopped");
        },
        RuntimeError);
    // The view opened before the group must show the restored amount, not one it read earlier.
    EXPECT_EQ(first.number("KWOTA"), 1);
    EXPECT_EQ(amounts(), (Array{Array{1}, Array{2}}));
    EXPECT_EQ(rowsOf("WPISY", {"NUMER_DOK"}), Array{});

    const AllOrNone together(second, [&] { return FORCERECLOCK(first); });
    first.set("KWOTA", 20);
    (void)RECAPPEND(*OTWORZZBIOR("WPISY"), {{"NUMER_DOK", "FV 2"}});
    together.keep();
    EXPECT_EQ(amounts(), (Array{Array{20}, Array{2}}));
    EXPECT_EQ(rowsOf("WPISY", {"NUMER_DOK"}), Array{Value(Array{"FV 2"})});
}

TEST_P(Tables, AGroupThatHoldsTheWholeDatabaseWaitsForNoRecordLock) {
    // Each process opens the firm's files for itself.
    closeFirmDatabase();
    ASSERT_TRUE(ChildProcess([] {
                    addRow("ZAPLATK", {{"KWOTA", 1}});
                    addRow("ZAPLATK", {{"KWOTA", 2}});
                }).succeeds());
    // Takes the lock on record 2 and stops while holding it. Once resumed it writes 25 and gives
    // the lock up by ending.
    ChildProcess holder([] {
        const RowView held = openRecord("ZAPLATK", 2);
        const Lock lock = RECLOCK(held);
        raise(SIGSTOP);
        held.set("KWOTA", 25);
    });
    holder.awaitStop();
    const RowView first = openRecord("ZAPLATK", 1);
    const RowView second = openRecord("ZAPLATK", 2);
    std::thread letGo;
    const auto started = std::chrono::steady_clock::now();
    // On SQL the group holds the whole database, which the holder needs for its own write, so
    // waiting for the holder's record would block both. The write to the second record must fail
    // at once instead, which also undoes the 10.
    const std::string error = errorOf([&] {
        const AllOrNone together(first, [&] { return FORCERECLOCK(first); });
        first.set("KWOTA", 10);
        // Files hold no more than the records, so the holder is let go and the write waits for it.
        if (!onSql())
            letGo = std::thread([&] { holder.resume(); });
        second.set("KWOTA", 20);
        together.keep();
    });
    const auto waited = std::chrono::steady_clock::now() - started;
    // A thread that is still joinable when destroyed ends the program. On SQL none was started.
    if (letGo.joinable())
        letGo.join();
    if (onSql()) {
        EXPECT_THAT(error, HasSubstr("locked by another workstation"));
        // Well below the usual patience, which shows that the write gave up without waiting it
        // out.
        EXPECT_LT(waited, writePatience / 3);
        EXPECT_EQ(rowsOf("ZAPLATK", {"KWOTA"}), (Array{Array{1}, Array{2}}));
        holder.resume();
    }
    EXPECT_TRUE(holder.succeeds());
    // On SQL the group failed and the holder wrote 25 afterwards. In files the holder wrote 25
    // first, and the waiting group then put 20 over it.
    EXPECT_EQ(rowsOf("ZAPLATK", {"KWOTA"}), onSql() ? (Array{Array{1}, Array{25}}) : (Array{Array{10}, Array{20}}));
}

TEST_P(Tables, KeepTogetherWhatWasReadAgainAfterTheGroupOfAProcessThatDiedHoldingARowIsUndone) {
    paymentsForEachProcess({1});
    ChildProcess dying([] {
        const RowView first = openRecord("ZAPLATK", 1);
        const AllOrNone together(first, [&] { return FORCERECLOCK(first); });
        first.set("KWOTA", 10);
        raise(SIGSTOP);
    });
    dying.awaitStop();
    // It dies while the group below waits for its row.
    std::thread killing([&] {
        // Gives the group below time to reach the lock and wait there. If it arrives later, the
        // expected result is the same.
        std::this_thread::sleep_for(300ms);
        dying.kill();
    });
    const RowView first = openRecord("ZAPLATK", 1);
    {
        // The callback takes the lock and then reads the amount, and the group keeps both for its
        // lifetime. By then the dead process's 10 must be undone, so the sum is 1 + 100; an amount
        // read too early would give 110.
        const AllOrNone together(first, [&] {
            Lock lock = FORCERECLOCK(first);
            return std::pair{std::move(lock), first.number("KWOTA")};
        });
        first.set("KWOTA", together->second + 100);
        together.keep();
    }
    killing.join();
    EXPECT_EQ(rowsOf("ZAPLATK", {"KWOTA"}), (Array{Array{101}}));
}

TEST_P(Tables, KeepTogetherNoneOfTheWritesOfAKilledProcessButThoseThatOthersMadeSince) {
    paymentsForEachProcess({1, 2, 3});
    const auto elsewhere = [](const std::function<void()>& work) { return ChildProcess(work).succeeds(); };
    ChildProcess killed([] {
        const RowView first = openRecord("ZAPLATK", 1);
        const RowView second = openRecord("ZAPLATK", 2);
        const RowView third = openRecord("ZAPLATK", 3);
        const AllOrNone together(first, [&] {
            return std::array{FORCERECLOCK(first), FORCERECLOCK(second), FORCERECLOCK(third)};
        });
        first.set("KWOTA", 10);
        second.set("KWOTA", 20);
        USUNREKORD(third);
        (void)RECAPPEND(*OTWORZZBIOR("ZAPLATK"), {{"KWOTA", 4}});
        // SIGKILL lets no destructor run, so the group is neither kept nor undone by its own
        // process and is left for others to settle.
        std::raise(SIGKILL);
    });
    EXPECT_FALSE(killed.succeeds());
    // Written after the process died. Undoing its group must not put the old 2 back over this 25.
    ASSERT_TRUE(elsewhere([] { openRecord("ZAPLATK", 2).set("KWOTA", 25); }));
    ASSERT_TRUE(elsewhere([] {
        const RowView first = openRecord("ZAPLATK", 1);
        const AllOrNone next(first, [&] { return FORCERECLOCK(first); });
        // Record 1 has its old amount, record 3 is no longer deleted, and the appended 4 is gone.
        EXPECT_EQ(rowsOf("ZAPLATK", {"KWOTA"}), (Array{Array{1}, Array{25}, Array{3}}));
    }));
    EXPECT_EQ(rowsOf("ZAPLATK", {"KWOTA"}), (Array{Array{1}, Array{25}, Array{3}}));
}

TEST_P(Tables, KeepTogetherNoneOfAGroupThatAnotherWorkstationWroteOverAndSayItAtEachGroup) {
    if (onSql())
        GTEST_SKIP() << "the other workstation waits for the transaction";
    paymentsForEachProcess({1, 2});
    ChildProcess other([] {
        raise(SIGSTOP);
        openRecord("ZAPLATK", 1).set("KWOTA", 5);
    });
    other.awaitStop();
    EXPECT_EQ(errorOf([&] {
                  const RowView first = openRecord("ZAPLATK", 1);
                  // The callback returns an empty lock, so record 1 stays open to the other
                  // workstation while the group is under way.
                  const AllOrNone together(first, [] { return Lock(); });
                  first.set("KWOTA", 10);
                  openRecord("ZAPLATK", 2).set("KWOTA", 20);
                  other.resume();
                  ASSERT_TRUE(other.succeeds());
                  throw RuntimeError("stopped");
              }),
              "stopped");
    // The other workstation's 5 replaced the group's 10, so record 1 can no longer be put back.
    // The group is then not undone in part either: the 20 stays as well.
    EXPECT_EQ(rowsOf("ZAPLATK", {"KWOTA"}), (Array{Array{5}, Array{20}}));
    const auto said = [] {
        return errorOf([] {
            const AllOrNone next(openRecord("ZAPLATK", 2), [] { return Lock(); });
            openRecord("ZAPLATK", 2).set("KWOTA", 30);
        });
    };
    // The leftover group blocks each new group, in this process and, below, in another one.
    EXPECT_THAT(said(), HasSubstr("ZAPLATK.dbf: the record 1 has been written since the group wrote it"));
    EXPECT_TRUE(ChildProcess([&] {
                    EXPECT_THAT(said(), HasSubstr("cannot be undone whole"));
                    EXPECT_THAT(errorOf([] { openRecord("ZAPLATK", 2).set("KWOTA", 40); }),
                                HasSubstr("cannot be undone whole"));
                    addRow("ZAPLATK", {{"KWOTA", 3}});
                }).succeeds());
    // Changing record 2 was refused as well, so neither 30 nor 40 is there. Appending a record was
    // still possible.
    EXPECT_EQ(rowsOf("ZAPLATK", {"KWOTA"}), (Array{Array{5}, Array{20}, Array{3}}));
}

TEST_P(Tables, KeepTogetherNoneOfTheWritesOfAProcessThatDiedAfterAnotherHadWrittenTheSameTable) {
    if (onSql())
        GTEST_SKIP() << "the workstation waits for the transaction";
    paymentsForEachProcess({1, 2});
    // The processes share no memory, so they tell each other how far they are by empty files in
    // the firm's folder.
    const auto signal = [&](const char* name) { replaceFile(root() + '/' + name, ""); };
    const auto await = [&](const char* name) {
        while (!pathExists(root() + '/' + name))
            std::this_thread::sleep_for(10ms);
    };
    ChildProcess dying([&] {
        const RowView first = openRecord("ZAPLATK", 1);
        const AllOrNone together(first, [] { return Lock(); });
        first.set("KWOTA", 10);
        signal("written");
        await("seen");
        // Leaves without running destructors, so the group stays unfinished as after a crash, yet
        // the exit code 0 satisfies succeeds().
        std::_Exit(0);
    });
    // It wrote the table last, after the group's write, while the group's process lived.
    ChildProcess workstation([&] {
        await("written");
        openRecord("ZAPLATK", 2).set("KWOTA", 20);
        signal("seen");
        await("died");
        // Comes after the group's process has died. Its leftover must not be undone over this
        // write later, or the group opened below would find 1 in place of 30.
        openRecord("ZAPLATK", 1).set("KWOTA", 30);
    });
    ASSERT_TRUE(dying.succeeds());
    signal("died");
    ASSERT_TRUE(workstation.succeeds());
    ASSERT_TRUE(ChildProcess([] {
                    const AllOrNone next(openRecord("ZAPLATK", 1), [] { return Lock(); });
                    EXPECT_EQ(rowsOf("ZAPLATK", {"KWOTA"}), (Array{Array{30}, Array{20}}));
                }).succeeds());
}

TEST_P(Tables, KeepTogetherTheWritesOfTwoWorkstationsOfTheSameProcessNumber) {
    if (onSql())
        GTEST_SKIP() << "a transaction has no name";
    paymentsForEachProcess({1, 2});
    // Each runs as the first process of a namespace of its own, as in a container.
    const auto firstInANamespace = [](const std::function<void()>& work) {
        // The work is copied, because the returned function runs after the parameter may be gone.
        return [work] {
            // The new namespace applies to children made from now on and not to the caller itself,
            // hence the second process below, which becomes number 1.
            if (unshare(CLONE_NEWPID) != 0)
                throw RuntimeError("no namespace of processes can be made");
            ChildProcess first([&] {
                EXPECT_EQ(getpid(), 1);
                work();
            });
            EXPECT_TRUE(first.succeeds());
        };
    };
    // Making a namespace needs rights that a machine may refuse, so it is tried with empty work
    // before the test relies on it.
    if (!ChildProcess(firstInANamespace([] {})).succeeds())
        GTEST_SKIP() << "no namespace of processes can be made here";
    const std::string stopped = root() + "/stopped";
    ChildProcess dying(firstInANamespace([&] {
        const RowView first = openRecord("ZAPLATK", 1);
        const AllOrNone together(first, [] { return Lock(); });
        first.set("KWOTA", 10);
        replaceFile(stopped, "");
        // Keeps the first group open until the second workstation has finished, so two groups
        // whose processes both have number 1 exist at once.
        while (pathExists(stopped))
            std::this_thread::sleep_for(10ms);
        std::_Exit(0);
    }));
    ASSERT_TRUE(eventually([&] { return pathExists(stopped); }));
    ASSERT_TRUE(ChildProcess(firstInANamespace([] {
                    const RowView second = openRecord("ZAPLATK", 2);
                    const AllOrNone together(second, [] { return Lock(); });
                    second.set("KWOTA", 20);
                    together.keep();
                })).succeeds());
    // Releases the first process only after the second group was kept. It then exits without
    // destructors and leaves its group unfinished.
    removeFile(stopped);
    ASSERT_TRUE(dying.succeeds());
    ASSERT_TRUE(ChildProcess([] {
                    const AllOrNone next(openRecord("ZAPLATK", 1), [] { return Lock(); });
                    // The unfinished group is undone and the kept one stays. With the process
                    // number as their only mark, the two could be mistaken for each other.
                    EXPECT_EQ(rowsOf("ZAPLATK", {"KWOTA"}), (Array{Array{1}, Array{20}}));
                }).succeeds());
}

}  // namespace
}  // namespace vostrel
