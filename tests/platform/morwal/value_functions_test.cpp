/*
 * Calls the library's functions by name through `call` and compares the values they give with
 * literals. Together the tests cover numbers, texts, arrays, missing values and dates. Most calls
 * depend on their arguments alone. The exceptions are AERASE, which changes the array it is
 * handed, and RANDOM, whose sequence starts from the seed set just before drawing.
 */
#include "platform/morwal/numbers.hpp"
#include "support/messages.hpp"

namespace vostrel {
namespace {

TEST(Morwal, WritesNumbersWithoutLosingDigits) {
    EXPECT_EQ(call("ZAOKRAGLIJ", 1.005_dec, 2, true), 1.01_dec);
    EXPECT_EQ(call("STRTRIM", 23.00_dec), "23");
    EXPECT_EQ(call("STRTRIM", 5.50_dec), "5.50");
    // NIL leaves the width open, so the 1 counts as decimals and 17 gains a zero.
    EXPECT_EQ(call("STRTRIM", 17, NIL, 1), "17.0");
    // A width of 5 is too narrow for seven digits, and all seven are still written.
    EXPECT_EQ(call("STRTRIM", 1234567, 5), "1234567");
    for (const auto& [text, valid] :
         {std::pair{" -1.5 ", true}, {"007", true}, {"", false}, {"1e3", false}, {".", false}})
        EXPECT_EQ(call("ISVALIDNUMBER", text), valid) << text;
}

TEST(Morwal, FillsByCharactersAndCutsOnlyBlanks) {
    EXPECT_EQ(call("FILL", "żó", 4), "żó  ");
    EXPECT_EQ(call("FILL", "ab     ", 3), "ab ");
    // Only the trailing blank may go: the five letters stay although the width is 3.
    EXPECT_EQ(call("FILL", "abcde ", 3), "abcde");
    EXPECT_EQ(call("BEZPOLSKICHZNAKOW", "Zażółć GĘŚLĄ jaźń ü"), "Zazolc GESLA jazn ü");
    EXPECT_EQ(call("COUNTIN", "/", "1/2//3"), 3);
}

TEST(Morwal, ComparesArrayElementsByContent) {
    // The third row equals the first, because 1.0 and 1 compare equal.
    const Array rows{Array{"A", 1}, Array{"B", 1}, Array{"A", 1.0_dec}};
    EXPECT_EQ(call("ADISTINCT", call("ACONCAT", rows, rows)), (Array{Array{"A", 1}, Array{"B", 1}}));
    // Positions count from 1, so this removes the "B" row. Position 3 is then past the end, and
    // the second call changes nothing.
    call("AERASE", rows, 2);
    call("AERASE", rows, 3);
    EXPECT_EQ(rows.size(), 2U);
    EXPECT_EQ(call("ACONTAINS", rows, Array{"B", 1}), false);
}

TEST(Morwal, TakesTheFallbackOnlyForNoValue) {
    for (const Value& given : {Value(0), Value(""), Value(false), Value(Date())})
        EXPECT_EQ(call("NVL", given, 5), given);
    EXPECT_EQ(call("NVL", NIL, 5), 5);
}

TEST(Morwal, MovesADueDatePastWeekendsAndHolidays) {
    // Saturday 2024-03-30 passes Easter Sunday and Easter Monday and lands on Tuesday 2 April.
    // Some pairs hold for certain years only: 6 January is a holiday in 2011 but not in 2010, 24
    // December in 2025 but not in 2024, and 12 November in 2018 but not in 2019. An empty date
    // stays empty.
    const std::pair<Date, Date> cases[] = {
        {{2024, 5, 10}, {2024, 5, 10}},   {{2024, 3, 30}, {2024, 4, 2}},    {{2024, 5, 30}, {2024, 5, 31}},
        {{2025, 4, 20}, {2025, 4, 22}},   {{2038, 4, 26}, {2038, 4, 27}},   {{2049, 4, 19}, {2049, 4, 20}},
        {{2010, 1, 6}, {2010, 1, 6}},     {{2011, 1, 6}, {2011, 1, 7}},     {{2018, 11, 10}, {2018, 11, 13}},
        {{2024, 12, 24}, {2024, 12, 24}}, {{2025, 12, 24}, {2025, 12, 29}}, {{}, {}},
        {{2024, 1, 1}, {2024, 1, 2}},     {{2024, 5, 1}, {2024, 5, 2}},     {{2024, 5, 3}, {2024, 5, 6}},
        {{2024, 8, 15}, {2024, 8, 16}},   {{2024, 11, 1}, {2024, 11, 4}},   {{2024, 11, 11}, {2024, 11, 12}},
        {{2024, 12, 25}, {2024, 12, 27}}, {{2019, 11, 12}, {2019, 11, 12}}, {{2024, 5, 2}, {2024, 5, 2}},
    };
    for (const auto& [due, expected] : cases)
        EXPECT_EQ(call("DZIENROBOCZY", due), expected) << due.toIso();
}

TEST(Morwal, FindsTheEdgesOfMonths) {
    EXPECT_EQ(call("OSTATNIDZIENMIESIACA", 2024, 2), Date(2024, 2, 29));
    // Month 0 gives an empty date, not an error.
    EXPECT_EQ(call("OSTATNIDZIENMIESIACA", 2024, 0), Date());
    EXPECT_EQ(call("NTYDZIENNASTEPNEGOMIESIACA", 2024, 12, 20), Date(2025, 1, 20));
    EXPECT_EQ(call("PIERWSZYDZIENMIESIACA", Date(2024, 7, 31)), call("PIERWSZYDZIENMIESIACA", 2024, 7));
    EXPECT_EQ(call("FORMATUJDATE", call("PARSUJDATE", "5.03.2024"), "RRRR-MM-DD"), "2024-03-05");
    EXPECT_EQ(call("PARSUJDATE", "2024.03.05"), Date(2024, 3, 5));
}

TEST(Morwal, DrawsRandomNumbersWithBothEndsIncluded) {
    const auto draw = [] {
        // Reseeding on each run makes the second hundred draws repeat the first.
        seedRandom(7);
        std::vector<int> drawn(100);
        std::ranges::generate(drawn, [] { return call("RANDOM", 2).integer(); });
        return drawn;
    };
    const auto drawn = draw();
    EXPECT_EQ(drawn, draw());
    EXPECT_EQ(std::ranges::min(drawn), 0);
    EXPECT_EQ(std::ranges::max(drawn), 2);
}

}  // namespace
}  // namespace vostrel
