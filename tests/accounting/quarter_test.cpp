/*
 * Runs the built-in self-check and asks for quarter names in words.
 */
#include "support/messages.hpp"

namespace vostrel {
namespace {

TEST(Quarters, AnyNumberFallsIntoOne) {
    EXPECT_TRUE(passesSelfCheck("RozliczenieKwartalneXUnit"));
    // Values outside 1 to 12 go to the nearest end: 0 to the first quarter, 13 to the fourth.
    const std::pair<Decimal, const char*> cases[] = {
        {0, "pierwszy"}, {3.5_dec, "drugi"}, {9, "trzeci"}, {13, "czwarty"}};
    for (const auto& [month, word] : cases)
        EXPECT_EQ(Receiver("RozliczenieKwartalne")("KwartalSlownie", month), word);
}

}  // namespace
}  // namespace vostrel
