/*
 * Checks that traces reach the user only while diagnostics are on, and that those of a worker
 * thread wait until the host's thread writes them.
 */
#include "platform/tekra/diagnostics.hpp"

#include <thread>

#include "support/messages.hpp"
#include "support/scripted_user.hpp"

namespace vostrel {
namespace {

using namespace std::chrono_literals;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(Diagnostics, WriteOnlyWhileSwitchedOn) {
    const ScriptedUser user;
    const Receiver diagnostyka("DIAGNOSTYKA");
    diagnostyka("trace", "unseen");
    diagnostyka("assert", "unseen");

    diagnostyka.object().assign("wlaczona", true);
    diagnostyka("trace", "a");
    // An assertion without a text is written as Asercja.
    diagnostyka("assert");
    Diagnostyka::raportujBlad(RuntimeError("b"));

    EXPECT_THAT(user.traces, ElementsAre("a", "Asercja", "Błąd: b"));
}

TEST(Diagnostics, OfAWorkerReachTheUserOnTheHostsThread) {
    const ScriptedUser user;
    Diagnostyka::wlaczona() = true;
    Diagnostyka::HeldTraces held;
    Signal finished;
    EXPECT_FALSE(finished.wait(1ms));

    const std::jthread worker([&] {
        // Traces are held back while this object lives, so it must outlast the call to trace.
        const auto holding = held.holdThisThread();
        Diagnostyka::trace("from the worker");
        finished.set();
    });
    ASSERT_TRUE(finished.wait(1min));
    EXPECT_THAT(user.traces, IsEmpty());

    held.write();
    // The first write emptied the store, so this one adds nothing.
    held.write();
    EXPECT_THAT(user.traces, ElementsAre("from the worker"));
}

}  // namespace
}  // namespace vostrel
