/*
 * Checks the cache used by the rules and its C++ template against a clock set by hand, so that
 * ages are exact to the second.
 */
#include "platform/tekra/cache.hpp"

#include "support/messages.hpp"

namespace vostrel {
namespace {

using namespace std::chrono_literals;

constexpr Date day(2024, 5, 10);

TEST(Caches, KeepAnEntryForTheirSecondsOrUntilItIsCleared) {
    const Receiver cache = Receiver("Cache")("new", 60);
    fixClock({day, 23h + 59min + 30s});
    cache("setItem", "kept", false);
    cache("setItem", "cleared", 1);
    cache("clearItem", "cleared");
    EXPECT_EQ(cache("getItem", "cleared"), NIL);

    // Stored at 23:59:30, the entry is 59 seconds old here, past midnight, and gone at 60.
    fixClock({day + 1, 29s});
    EXPECT_EQ(cache("getItem", "kept"), false);
    fixClock({day + 1, 30s});
    EXPECT_EQ(cache("getItem", "kept"), NIL);
    fixClock({day, 23h});
    EXPECT_EQ(cache("getItem", "kept"), NIL);
}

TEST(Caches, ComputeOnAMissAndLetGoOfStaleEntries) {
    Cache<std::shared_ptr<int>> cache(60);
    const auto compute = [] { return std::make_shared<int>(); };
    fixClock({day, 0s});
    const auto first = cache.getItem("a", compute);
    EXPECT_EQ(cache.getItem("a", compute), first);

    fixClock({day, 60s});
    cache.getItem("b", compute);
    // Storing b dropped the stale a, leaving only the test's own pointer.
    EXPECT_EQ(first.use_count(), 1);
}

}  // namespace
}  // namespace vostrel
