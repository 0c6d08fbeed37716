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
        call("RECAPPEND");
        currentRow().set("KURS", 3);
        raise(SIGSTOP);
    });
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

TEST(NetworkSection, IsHeldUntilItIsLeftAsOftenAsEnteredOrItsOwnerDies) {
    const TemporaryFolder root;
    openFirm(root.path());
    ChildProcess other([] {
        for (const char* name : {"entered twice", "entered twice", "entered once"})
            EXPECT_EQ(section("wejdz", name), true);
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
