/*
 * Loads JSON texts and checks how paths and child lists lead to values, how numbers keep their
 * digits and which texts are refused.
 */
#include "support/messages.hpp"

namespace vostrel {
namespace {

// Positions count from 1, in child lists as in paths.
Receiver firstChild(const Receiver& node) {
    return node("getChildList").array().at(1);
}

TEST(Json, LeadsFromAMemberThroughItsValueToTheElements) {
    const Receiver json = Receiver("JsonDocument")("new");
    json("load", NIL, R"({"empty": {}, "rates": [{"no": "1/A \u017c", "mid": 4.4749}, {"no": null}], "last": true})");

    // The member leads to its array, and the array to its first element.
    EXPECT_EQ(firstChild(firstChild(json("selectSingleNode", "/rates")))("selectValue", "/no"), "1/A ż");
    EXPECT_EQ(json("selectValue", "/rates/1/mid"), "4.4749");
    EXPECT_EQ(json("selectValue", "/last"), "true");
    // A null reads as empty text, while a path that leads nowhere gives NIL.
    EXPECT_EQ(json("selectValue", "/rates/2/no"), "");
    EXPECT_EQ(json("selectSingleNode", "/rates/3/no"), NIL);
}

TEST(Json, GivesNumbersWithExactlyTheirDigits) {
    const Receiver json = Receiver("JsonDocument")("new");
    // A double would lose digits here. An exponent is written out, but not inside a string.
    json("load", NIL, R"([4.3200, 0.12345678901234567891, -123456789012345678901, 9.5e-05, "1e3"])");
    int position = 0;
    for (const char* digits : {"4.3200", "0.12345678901234567891", "-123456789012345678901", "0.000095", "1e3"})
        EXPECT_EQ(json("selectValue", '/' + std::to_string(++position)), digits);
}

TEST(Json, RefusesWhatIsMalformed) {
    const Receiver json = Receiver("JsonDocument")("new");
    // The last text is balanced, so only its depth of 100,000 can be the reason to refuse it.
    for (const std::string& text : std::vector<std::string>{"", "{", R"({"a": 1,})", "[] x", "[\"\xFF\"]",
                                                            std::string(100'000, '[') + std::string(100'000, ']')})
        EXPECT_THAT(errorOf([&] { json("load", NIL, text); }), ::testing::StartsWith("malformed JSON"));
}

}  // namespace
}  // namespace vostrel
