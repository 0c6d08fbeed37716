/*
 * Checks a table that several processes, or other programs, use at the same time. Child processes
 * play the other workstations, while raw writes play programs that know nothing of our locks. The
 * tests cover lost and torn records, stale data, locks, killed processes, replaced or cut files,
 * full disks and files that are read-only. Many of them make this process read first, then change
 * the files behind its back and read again, so the order of those steps is what is being tested.
 */
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <list>
#include <set>
#include <thread>

#include "dbf_fixture.hpp"
#include "support/child_process.hpp"

namespace vostrel {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using ::testing::AnyOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StartsWith;

using DbfSharing = DbfTest;

bool elsewhere(const std::function<void()>& work) {
    return ChildProcess(work).succeeds();
}

/// A record whose fields all tell the same number, so that a torn one shows.
std::vector<FieldValue> telling(int number) {
    // The text of 700 characters is longer than one 512-byte block, so the number is spread over
    // both files and several blocks.
    const std::string text = std::to_string(number);
    return {{"NAZWA", text}, {"KWOTA", number}, {"OPIS", padRight(text, 700, '.')}};
}

// Takes the number from KWOTA and holds the other two fields against it, so a record mixed from
// two writes fails here.
int toldBy(const RowView& row) {
    const int number = row.integer("KWOTA");
    EXPECT_EQ(row.trimmed("NAZWA"), telling(number)[0].value.text());
    EXPECT_EQ(row.value("OPIS"), telling(number)[2].value);
    return number;
}

TEST_F(DbfSharing, FourProcessesLoseAndTearNothing) {
    constexpr int rounds = 150;
    ASSERT_TRUE(elsewhere([&] { add(telling(0)); }));
    std::list<ChildProcess> workstations;
    for (int station = 1; station <= 4; ++station)
        workstations.emplace_back([&] {
            for (int round = 1; round <= rounds; ++round) {
                // Unique as long as there are fewer than 1000 rounds: station 2 in round 7 adds
                // 2007.
                const int own = station * 1000 + round;
                const int number = add(telling(own));
                ASSERT_THAT(found({{"KWOTA", own}}), ElementsAre(number));

                const RowView counter = at(1);
                // Reads the record before the lock is taken, so the cursor may hold an old number.
                // The read under the lock must fetch the current one, or two stations would write
                // the same sum and a step would be lost.
                toldBy(counter);
                const Lock lock = counter.cursor().lock(30s);
                counter.set(telling(toldBy(counter) + 1));
            }
        });
    for (ChildProcess& workstation : workstations)
        EXPECT_TRUE(workstation.succeeds());

    const RowView row = open();
    // Record 1 began at 0 and was raised once in each round: 4 * 150 = 600.
    EXPECT_EQ(toldBy(row), 4 * rounds);
    std::set<int> added;
    for (row.cursor().skip(); !row.atEnd(); row.cursor().skip())
        added.insert(toldBy(row));
    // A set drops duplicates, so the full size shows that each added record is there with a number
    // of its own.
    EXPECT_EQ(added.size(), 4 * rounds);
    EXPECT_EQ(row.cursor().lastRecord(), 4 * rounds + 1);
}

TEST_F(DbfSharing, TheNextQuerySeesWhatAnotherProcessWrote) {
    add({{"KWOTA", 0}});
    const RowView walker = open();
    for (int amount = 1; amount <= 20; ++amount) {
        if (amount % 10 == 0)
            std::this_thread::sleep_for(60ms);  // then the file's time alone is trusted
        ASSERT_THAT(found({{"KWOTA", amount - 1}}), ElementsAre(1));
        ASSERT_TRUE(elsewhere([&] { at(1).set("KWOTA", amount); }));
    }
    ASSERT_TRUE(elsewhere([&] { add({{"KWOTA", 20}}); }));
    // The walker was opened when the table had one record. It must step to the second, added
    // since, and not to the end.
    walker.cursor().skip();
    EXPECT_EQ(walker.integer("KWOTA"), 20);
    EXPECT_THAT(found({{"KWOTA", 20}}), ElementsAre(1, 2));
}

TEST_F(DbfSharing, AWriteThatLeavesTheFilesTimeAsItWasIsNoticed) {
    add({{"KWOTA", 1}});
    const std::string first = *readFile(path);
    at(1).set("KWOTA", 2);
    const std::string second = *readFile(path);

    // Of the writes through a mapping only the first changes the time, as on a file system with a coarse clock.
    const int file = ::open(path.c_str(), O_RDWR);
    void* mapped = mmap(nullptr, first.size(), PROT_READ | PROT_WRITE, MAP_SHARED, file, 0);
    ASSERT_NE(mapped, MAP_FAILED);
    first.copy(static_cast<char*>(mapped), first.size());
    // This search has to come between the two copies: it makes the process remember the first
    // state, with the file's time already moved.
    EXPECT_THAT(found({{"KWOTA", 1}}), ElementsAre(1));
    second.copy(static_cast<char*>(mapped), second.size());
    EXPECT_THAT(found({{"KWOTA", 2}}), ElementsAre(1));
    munmap(mapped, first.size());
    close(file);
}

// The row was read while KWOTA was 1. Setting two other fields must store only those, so the 2
// from the other process stays.
TEST_F(DbfSharing, AWritePutsBackNothingStale) {
    const RowView row = at(add({{"NAZWA", "a"}, {"KWOTA", 1}}));
    ASSERT_TRUE(elsewhere([&] { at(1).set("KWOTA", 2); }));
    row.set({{"NAZWA", "b"}, {"VAT", true}});
    EXPECT_THAT(found({{"NAZWA", "b"}, {"KWOTA", 2}}), ElementsAre(1));

    ASSERT_TRUE(elsewhere([&] { at(1).cursor().erase(); }));
    EXPECT_EQ(errorOf([&] { row.set("KWOTA", 3); }), path + ": the record 1 has been deleted");
    EXPECT_TRUE(open().atEnd());
}

TEST_F(DbfSharing, ALockHoldsOneRecordAndDiesWithItsOwner) {
    ChildProcess owner([&] {
        add({});
        const Lock lock = open().cursor().append({});
        // Stops the process with the lock still in scope, so it is alive, holds record 2 and
        // cannot let go by itself.
        raise(SIGSTOP);
    });
    owner.awaitStop();
    EXPECT_TRUE(at(1).cursor().lock(0ms));
    EXPECT_FALSE(at(2).cursor().lock(10ms));
    // The locked record 2 must not hold up an append, which gets the next number.
    EXPECT_EQ(add({}), 3);
    // No destructor runs in a killed process, so the lock must go with the process itself.
    owner.kill();
    EXPECT_TRUE(at(2).cursor().lock(0ms));
}

// Kills the work one step later each time, until it runs to its end. Readers may then find the old
// record 1, the new one, or the new one with record 3 after it. The pair 1 and 3 is not allowed,
// because the append starts after the change is done.
TEST_F(DbfSharing, AProcessKilledAtAnyStepLeavesWholeRecords) {
    ASSERT_TRUE(elsewhere([&] { add(telling(1)); }));
    const std::string table = *readFile(path);
    const std::string memos = *readFile(memoPath);
    const auto work = [&] {
        at(1).set(telling(2));
        add(telling(3));
    };
    const auto told = [&] {
        std::vector<int> numbers;
        for (const RowView row = open(); !row.atEnd(); row.cursor().skip())
            numbers.push_back(toldBy(row));
        return numbers;
    };

    for (int step = 1; ChildProcess::killedAtStep(step, work); ++step) {
        // A separate process checks what was left, so nothing this one remembers can hide the
        // damage. It must also be able to lock record 1 and append after the killed writer.
        ASSERT_TRUE(elsewhere([&] {
            std::vector<int> numbers = told();
            EXPECT_THAT(numbers, AnyOf(ElementsAre(1), ElementsAre(2), ElementsAre(2, 3)));
            EXPECT_TRUE(at(1).cursor().lock(0ms));
            add(telling(4));
            numbers.push_back(4);
            EXPECT_EQ(told(), numbers);
        })) << "step "
            << step;
        // Restores both files in place, first the old bytes and then the old length, which cuts
        // off what the killed process appended.
        for (const auto& [file, bytes] : {std::pair{path, table}, {memoPath, memos}}) {
            patch(file, 0, bytes);
            fs::resize_file(file, bytes.size());
        }
    }
    // The last run was not killed and its files were not restored, so both writes must show.
    EXPECT_THAT(told(), ElementsAre(2, 3));
}

TEST_F(DbfSharing, AFileThatAnotherProgramChangesIsReadAnew) {
    add({{"NAZWA", "a"}});
    const std::string backup = *readFile(path);
    ASSERT_THAT(found({{"NAZWA", "a"}}), ElementsAre(1));

    std::this_thread::sleep_for(20ms);  // another program does not count its writes
    patch(path, offsetOf(1, "NAZWA"), "b");
    EXPECT_THAT(found({{"NAZWA", "b"}}), ElementsAre(1));

    // Keeps a cursor on the old file. After the replacement it must refuse to write, while a new
    // lookup reads the new file.
    const RowView ofReplaced = at(1);
    replaceFile(path, backup);
    EXPECT_THAT(errorOf([&] { ofReplaced.set("KWOTA", 1); }), HasSubstr("was replaced or removed"));
    EXPECT_THAT(found({{"NAZWA", "a"}}), ElementsAre(1));

    const RowView ofOverwritten = at(1);
    createDbfTable(folder / "INNA.dbf", Layout({{"INNE", FieldType::text, 300}}));
    // Overwrites the file in place with a table of another layout. The path still leads to the
    // same file, so the cursor has to notice the change by the content.
    std::ofstream(path, std::ios::binary) << *readFile(folder / "INNA.dbf");
    EXPECT_THAT(errorOf([&] { ofOverwritten.set("KWOTA", 1); }), HasSubstr("was replaced or removed"));
    EXPECT_EQ(at(add({})).text("INNE"), std::string(300, ' '));

    removeFile(path);
    EXPECT_EQ(findDbfTable(path), nullptr);
}

// The cursor was opened on 1000 records, and then all 40000 bytes after the header are cut off.
// Both walking on and writing must report damage, and the write must not make the file grow again.
TEST_F(DbfSharing, AFileCutShortUnderACursorIsAnError) {
    for (int count = 0; count < 1000; ++count)
        add({});
    const RowView row = open();
    fs::resize_file(path, headerSize);
    const auto walk = [&] {
        for (; !row.atEnd(); row.cursor().skip())
            row.value("NAZWA");
    };
    EXPECT_THAT(errorOf(walk), StartsWith(path + ": is damaged"));
    EXPECT_THAT(errorOf([&] { row.set("KWOTA", 1); }), StartsWith(path + ": is damaged"));
    EXPECT_EQ(fs::file_size(path), headerSize);
}

TEST_F(DbfSharing, AnAppendCountedBeforeItIsWrittenIsNoDamage) {
    ASSERT_TRUE(elsewhere([&] { add({{"KWOTA", 1}}); }));
    std::string record = readFile(path)->substr(headerSize, recordSize);
    // Another program counts what it appends first, and writes it a moment after this process has begun to read:
    // the records, and after them the texts.
    const auto appendElsewhere = [&](int number, std::string_view text, const std::function<void()>& read) {
        // Raises the low byte of the record count, so from here on the header promises a record
        // that is not yet there.
        patch(path, 4, std::string(1, static_cast<char>(number)));
        // A text of two blocks, at the first free one.
        const auto block = static_cast<std::size_t>(readFile(memoPath)->front());
        if (!text.empty())
            patch(memoPath, 0, std::string(1, static_cast<char>(block + 2)));
        std::atomic<bool> reading = false;
        std::thread other([&] {
            // Holds the writer back until the reader is about to start; the pause after it lets
            // the read meet the unfinished state.
            while (!reading)
                std::this_thread::yield();
            std::this_thread::sleep_for(20ms);
            if (!text.empty())
                record.replace(offsetOf(1, "OPIS") - headerSize, 10, padLeft(std::to_string(block), 10));
            // Record 2 goes to 193 + 40 = 233, over the old end mark, and brings a new one. Its
            // memo field already names a block whose text is written only after the next pause.
            patch(path, headerSize + (number - 1) * recordSize, record + "\x1A");
            std::this_thread::sleep_for(20ms);
            // 600 characters and two end marks make 602 bytes, which is why two blocks were
            // counted above.
            if (!text.empty())
                patch(memoPath, block * 512, std::string(text) + std::string(600 - text.size(), '.') + "\x1A\x1A");
        });
        reading = true;
        EXPECT_EQ(errorOf(read), "no error") << "record " << number;
        other.join();
    };

    appendElsewhere(2, "drugi", [&] { EXPECT_EQ(open().cursor().lastRecord(), 2); });
    appendElsewhere(3, "", [&] { EXPECT_THAT(found({{"KWOTA", 1}}), ElementsAre(1, 2, 3)); });
    EXPECT_THAT(at(2).trimmed("OPIS"), StartsWith("drugi..."));
    // Our own append must go on after the foreign records and texts.
    EXPECT_EQ(errorOf([&] { add({{"KWOTA", 4}, {"OPIS", "czwarty"}}); }), "no error");
    EXPECT_THAT(found({{"KWOTA", 4}}), ElementsAre(4));
}

/// As python3-dbf or shapelib's dbfadd do, run again and again while the host reads.
TEST_F(DbfSharing, AnotherProgramsAppendsAreNeverTakenForDamage) {
    constexpr int appends = 300;
    const std::string table = folder / "DODANE.dbf";
    createDbfTable(table, Layout({{"NAZWA", FieldType::text, 12}, {"KWOTA", FieldType::number, 8, 2}}));
    const auto rows = [&] { return RowView(findDbfTable(table)->open()); };
    (void)rows().cursor().append({});

    ChildProcess appender([&] {
        for (int count = 0; count < appends; ++count)
            ASSERT_EQ(std::system(("dbfadd '" + table + "' dodany 7 >/dev/null").c_str()), 0);
    });
    int reads = 0;
    // One record exists before the appender starts, so the loop ends when 1 + 300 = 301 are seen.
    // The deadline keeps a failing appender from hanging the test.
    int last = 1;
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (last <= appends && std::chrono::steady_clock::now() < deadline) {
        const std::string said = errorOf([&] {
            const Value amount = 7;
            (void)findDbfTable(table)->find(std::vector{Condition{"KWOTA", &amount, false}});
            const int now = rows().cursor().lastRecord();
            // A count that fell would mean that a half-finished append had hidden records already
            // seen.
            EXPECT_GE(now, last);
            last = now;
        });
        ASSERT_EQ(said, "no error") << "after " << reads << " reads";
        ++reads;
    }
    EXPECT_TRUE(appender.succeeds());
    EXPECT_EQ(rows().cursor().lastRecord(), appends + 1);
    EXPECT_EQ(errorOf([&] { (void)rows().cursor().append({}); }), "no error");
}

TEST_F(DbfSharing, TwoPathsToAFileShowEachOthersWritesAtOnce) {
    const RowView row = at(add({{"KWOTA", 1}}));
    // Same file under another spelling of the path. The row opened before must show the 2 without
    // being looked up again.
    RowView(findDbfTable(folder / "./proba.DBF")->open()).set("KWOTA", 2);
    EXPECT_EQ(row.integer("KWOTA"), 2);
}

// A limit on the file size plays the full disk. It is set in a child process, so this one can go
// on writing, and the last line shows that the table still takes a record.
TEST_F(DbfSharing, AFullDiskLeavesTheTableAsItWas) {
    add(telling(1));
    const auto refused = [&](std::size_t room, const std::string& file, const std::function<void()>& write) {
        const std::string before = bothFiles();
        EXPECT_TRUE(elsewhere([&] {
            // Without this the signal would kill the process at the limit; ignored, it lets the
            // write fail with an error that can be reported.
            signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{room, room};
            setrlimit(RLIMIT_FSIZE, &limit);
            EXPECT_THAT(errorOf(write), StartsWith(file + ": cannot be written"));
            EXPECT_EQ(toldBy(at(1)), 1);
            EXPECT_THAT(found({{"KWOTA", 2}}), IsEmpty());
        }));
        // The table's header is left out of the comparison; its records and the whole memo file
        // must be unchanged.
        EXPECT_EQ(bothFiles().substr(headerSize), before.substr(headerSize));
    };
    // Leaves room for 10 of the 40 bytes of the new record.
    refused(fs::file_size(path) + 10, path, [&] { add({{"KWOTA", 2}}); });
    refused(fs::file_size(memoPath) + 10, memoPath, [&] { at(1).set(telling(2)); });
    // The limit lies at 206, where KWOTA starts, so the new NAZWA still fits and the write fails
    // halfway. The old NAZWA must be there again afterwards.
    refused(offsetOf(1, "KWOTA"), path, [&] { at(1).set({{"NAZWA", "2"}, {"KWOTA", 2}}); });
    EXPECT_EQ(toldBy(at(add(telling(2)))), 2);
}

/// The bytes that this process has read from files so far.
std::int64_t bytesRead() {
    std::ifstream io("/proc/self/io");
    // Goes through pairs of name and count until it meets rchar, which counts what read calls
    // return, even when it comes from the page cache.
    for (std::string name; io >> name;)
        if (std::int64_t count = 0; io >> count && name == "rchar:")
            return count;
    ADD_FAILURE() << "the kernel does not count the bytes read";
    return 0;
}

// After another process wrote, reading one long text must not go through the whole table again. A
// record takes 1 + 250 + 10 = 261 bytes, so 4000 make about a million, and an eighth of that is
// the allowance.
TEST_F(DbfSharing, ALongTextReadAfterAnotherProcessWroteLeavesTheOtherRecordsUnread) {
    const std::string wide = folder / "WIELKA.dbf";
    createDbfTable(wide, Layout({{"NAZWA", FieldType::text, 250}, {"OPIS", FieldType::memo, 10}}));
    const auto table = [&] { return RowView(findDbfTable(wide)->open()); };
    const auto noteOf = [](int number) { return padRight(std::to_string(number), 1300, 'n'); };
    const int count = 4000;
    const RowView filling = table();
    // One record in a hundred gets a text, 40 in all, and record 2000 is among them.
    for (int number = 1; number <= count; ++number)
        (void)filling.cursor().append(filling.changes({{"OPIS", number % 100 == 0 ? noteOf(number) : ""}}));
    const auto tableSize = static_cast<std::int64_t>(fs::file_size(wide));
    const auto expectNote = [&](int number, std::int64_t bytesAllowed, const std::string& after) {
        // Opened before the counting starts, so only the move to the record and the reading of its
        // text are measured.
        const RowView row = table();
        const std::int64_t before = bytesRead();
        row.cursor().goTo(number);
        EXPECT_EQ(row.value("OPIS"), noteOf(number)) << after;
        EXPECT_LT(bytesRead() - before, bytesAllowed) << after;
    };
    expectNote(2000, tableSize * 2, "the first read");

    const auto inOtherProcess = [&](const std::function<void(const RowView&)>& write) {
        // Copies the function, because the parameter is gone by the time the returned action runs.
        return [&, write] { ASSERT_TRUE(elsewhere([&] { write(table()); })); };
    };
    const std::vector<std::pair<std::string, std::function<void()>>> writes{
        {"a touch", [&] { fs::last_write_time(wide, fs::last_write_time(wide) + 1s); }},
        {"a name written", inOtherProcess([](const RowView& row) { row.set("NAZWA", "inna"); })},
        {"a text written anew", inOtherProcess([&](const RowView& row) { row.set("OPIS", noteOf(1)); })},
        {"a record added", inOtherProcess([&](const RowView& row) {
             (void)row.cursor().append(row.changes({{"OPIS", noteOf(count + 1)}}));
         })},
        {"a record deleted", inOtherProcess([](const RowView& row) {
             row.cursor().goTo(3000);
             row.cursor().erase();
         })},
    };
    for (const auto& [write, action] : writes) {
        action();
        expectNote(2000, tableSize / 8, write);
    }
    // These two texts are new to this process, so finding them may cost more than reading one it
    // has already seen.
    expectNote(1, tableSize * 2, "the text written anew");
    expectNote(count + 1, tableSize * 2, "the text of the record added");
}

/// As another program leaves the files in place after it packed the table, or wrote its texts anew.
TEST_F(DbfSharing, TextsThatAnotherProgramMovedAreReadWhole) {
    // The first text fits in one block and the others take two, so moving the first shifts the
    // others by one block.
    const auto noteOf = [](int number) { return padRight(std::to_string(number), number == 1 ? 100 : 700, '.'); };
    const auto expectNotes = [&](const std::vector<int>& numbers, const std::string& after) {
        for (std::size_t place = 0; place < numbers.size(); ++place)
            EXPECT_EQ(at(static_cast<int>(place) + 1).value("OPIS"), noteOf(numbers[place])) << after;
    };
    // The records in that order, with the texts of some written after all the others.
    const auto rewrite = [&](const std::vector<int>& numbers, const std::vector<int>& textsLast) {
        const TemporaryFolder other;
        const std::string table = other / "PROBA.dbf";
        createDbfTable(table, layout);
        const RowView row(findDbfTable(table)->open());
        const auto isLast = [&](int number) { return std::ranges::find(textsLast, number) != textsLast.end(); };
        // Records named in textsLast are added without a text and get it in the second pass, which
        // puts it behind the others.
        for (const int number : numbers)
            (void)row.cursor().append(row.changes({{"OPIS", isLast(number) ? "" : noteOf(number)}}));
        for (std::size_t place = 0; place < numbers.size(); ++place)
            if (isLast(numbers[place])) {
                row.cursor().goTo(static_cast<int>(place) + 1);
                row.set("OPIS", noteOf(numbers[place]));
            }
        // Writes over both files in place, so they remain the same files with new content.
        std::ofstream(path, std::ios::binary) << *readFile(table);
        std::ofstream(memoPath, std::ios::binary) << *readFile(other / "PROBA.dbt");
    };

    for (int number = 1; number <= 5; ++number)
        add({{"OPIS", noteOf(number)}});
    // Reads all the texts first, so the process has met the old places before they change.
    expectNotes({1, 2, 3, 4, 5}, "at first");
    rewrite({1, 2, 3, 4, 5}, {1});
    expectNotes({1, 2, 3, 4, 5}, "with the first text moved to the end, in a file as long as it was");
    // Each record now stands one place earlier: record 1 must give text 2, not the one it had
    // before.
    rewrite({2, 3, 4, 5}, {});
    expectNotes({2, 3, 4, 5}, "packed without the first record");
}

TEST_F(DbfSharing, WhatIsReadOnlyIsStillRead) {
    ASSERT_TRUE(elsewhere([&] { add(telling(1)); }));
    const std::string before = bothFiles();
    // First a folder without write permission whose files allow writing, then the reverse. Reading
    // must work in both and writing must be refused in both. The second pair also gives the folder
    // back the permission that removing its files needs.
    for (const auto& [folderMode, fileMode] : {std::pair{0555, 0666}, {0777, 0444}}) {
        fs::permissions(folder.path(), static_cast<fs::perms>(folderMode));
        fs::permissions(path, static_cast<fs::perms>(fileMode));
        fs::permissions(memoPath, static_cast<fs::perms>(fileMode));
        EXPECT_TRUE(elsewhere([&] {
            constexpr uid_t nobody = 65534;
            // Permission bits do not stop root, so a test run as root first becomes an ordinary
            // user, in the child process only.
            ASSERT_TRUE(geteuid() != 0 || setuid(nobody) == 0);
            EXPECT_THAT(found({{"KWOTA", 1}}), ElementsAre(1));
            EXPECT_THAT(errorOf([&] { at(1).set(telling(2)); }), StartsWith(path + ": cannot be opened for writing"));
            EXPECT_THAT(errorOf([&] { add({}); }), StartsWith(path + ": cannot be opened for writing"));
            EXPECT_EQ(toldBy(at(1)), 1);
        }));
    }
    EXPECT_EQ(bothFiles(), before);
}

}  // namespace
}  // namespace vostrel
