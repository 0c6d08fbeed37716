/*
 * Shows that record locks and network sections hold between processes and end with their owner. In
 * two of the tests a child process plays the other workstation: it takes its locks and stops
 * itself with SIGSTOP, so that it still holds them while the parent tries. The parent then kills
 * it and tries again.
 */
#include <fcntl.h>
#include <unistd.h>

#include <csignal>

#include "support/child_process.hpp"
#include "support/firm.hpp"

namespace vostrel {
namespace {

using Workstations = FirmTest;
ON_BOTH_STORAGES(Workstations);

Value section(std::string_view message, const char* name) {
    return Receiver("SekcjaSieciowa")(message, name, true);
}

TEST_P(Workstations, HoldARecordUntilTheyUnlockItCloseItOrDie) {
    ChildProcess other([] {
        standOn("KURS", {{"KURS", 1}});
        call("RECLOCK");
        call("RECUNLOCK");
        standOn("KURS", {{"KURS", 2}});
        call("FORCERECLOCK");
        call("ZAMKNIJZBIOR");
        // No RECLOCK follows, yet record 3 is found locked below: appending locks the new record.
        call("RECAPPEND");
        currentRow().set("KURS", 3);
        raise(SIGSTOP);
    });
    // Without this wait the parent could try the records before the child has locked them.
    other.awaitStop();
    const auto lock = [](int record) {
        standOn("KURS", record);
        return call("RECLOCK");
    };

    EXPECT_EQ(lock(1), true);
    EXPECT_EQ(lock(2), true);
    EXPECT_EQ(lock(3), false);
    other.kill();
    EXPECT_EQ(lock(3), true);
    EXPECT_EQ(lock(3), true) << "a workstation never waits for itself";
    EXPECT_EQ(currentRow().number("KURS"), 3);
}

/// Whether another process would find a byte of a lock file locked.
bool lockedAt(const std::string& path, std::int64_t place) {
    const int descriptor = open(path.c_str(), O_RDWR | O_CLOEXEC);
    struct flock range {};
    // Asks whether a write lock could be placed on this one byte; the kernel answers F_UNLCK if
    // so. Locks of an open file description conflict even within one process, so the test can see
    // its own.
    range.l_type = F_WRLCK;
    range.l_whence = SEEK_SET;
    range.l_start = place;
    range.l_len = 1;
    EXPECT_EQ(fcntl(descriptor, F_OFD_GETLK, &range), 0) << path;
    close(descriptor);
    return range.l_type != F_UNLCK;
}

using SqlRecordLocks = FirmTest;
INSTANTIATE_TEST_SUITE_P(, SqlRecordLocks, ::testing::Values(FirmStorage::sql), ::testing::PrintToStringParamName());

// 32-bit and 64-bit builds share a firm, so the places are fixed numbers: a table's place (FNV-1a of its name
// modulo 2^31 - 1) times 2^32, plus the record's number.
TEST_P(SqlRecordLocks, AreAtPlacesThatEveryBuildDerivesAlike) {
    standOn("KLIENT", {{"NAZWA_SKR", "A"}});
    call("RECLOCK");
    standOn("WPISY", Fields());
    standOn("WPISY", Fields());
    call("RECLOCK");

    const std::string locks = root() + "/firma.sqlite-locks";
    // KLIENT's place is 2,054,951,062; times 2^32, plus 1 for its first record, gives this number.
    // The next two are records 2 and 1 of WPISY, of which only 2 was locked.
    EXPECT_TRUE(lockedAt(locks, 8'825'947'606'170'468'353));
    EXPECT_TRUE(lockedAt(locks, 3'162'980'759'073'980'418));
    EXPECT_FALSE(lockedAt(locks, 3'162'980'759'073'980'417));
}

TEST(NetworkSection, IsHeldUntilItIsLeftAsOftenAsEnteredOrItsOwnerDies) {
    const TemporaryFolder root;
    openFirm(root.path());
    ChildProcess other([] {
        for (const char* name : {"entered twice", "entered twice", "entered once"})
            EXPECT_EQ(section("wejdz", name), true);
        // Entered twice and left once, this section stays held, while the other one is free again.
        section("opusc", "entered twice");
        section("opusc", "entered once");
        raise(SIGSTOP);
    });
    other.awaitStop();

    EXPECT_EQ(section("wejdz", "entered once"), true);
    EXPECT_EQ(section("wejdz", "entered twice"), false);
    other.kill();
    EXPECT_EQ(section("wejdz", "entered twice"), true);
}

}  // namespace
}  // namespace vostrel
