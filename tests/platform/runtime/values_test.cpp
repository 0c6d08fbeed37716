/*
 * Checks the rules on which texts, dates and values rest: positions count characters from 1, a
 * date outside the calendar becomes the empty one, and nesting too deep is an error.
 */
#include "platform/runtime/text.hpp"
#include "platform/runtime/utf8.hpp"
#include "support/messages.hpp"

namespace vostrel {
namespace {

TEST(Text, GoesByCharacters) {
    EXPECT_EQ(length("sąd "), 4);
    EXPECT_EQ(substring("zażółć", 3, 3), "żół");
    EXPECT_EQ(right("zażółć", 2), "łć");
    // A count past the end gives the whole text; a negative count, or a start past the end, gives
    // an empty one.
    EXPECT_EQ(left("żó", 5) + left("żó", -1) + substring("żó", 3), "żó");
    EXPECT_EQ(positionOf("ć", "zażółć"), 6);
    EXPECT_EQ(padLeft("ół", 4), "  ół");
    // ÷ and × lie 32 apart, as ó and Ó do, but are no letters and must stay as they are.
    EXPECT_EQ(upper("zażółć gęślą jaźń 1÷€😀"), "ZAŻÓŁĆ GĘŚLĄ JAŹŃ 1÷€😀");
    EXPECT_EQ(lower("ZAŻÓŁĆ GĘŚLĄ JAŹŃ [×]"), "zażółć gęślą jaźń [×]");
}

TEST(Text, PassesInvalidBytesOnAsOneCharacterEach) {
    // In turn: a lead byte alone, stray continuation bytes, a sequence cut short, an overlong
    // form, a surrogate, and a byte that UTF-8 does not use.
    for (const std::string broken : {"\xC4", "\x80\x80", "\xE2\x82", "\xC0\x80", "\xED\xA0\x80", "\xFF"}) {
        EXPECT_FALSE(utf8::isValid(broken));
        EXPECT_EQ(upper("a" + broken), "A" + broken);
        EXPECT_EQ(length(broken), static_cast<int>(broken.size()));
        EXPECT_EQ(left(broken, 1) + substring(broken, 2), broken);
    }
}

TEST(Date, CountsDaysAndIsEmptyOutsideTheCalendar) {
    EXPECT_EQ(Date(2024, 2, 28) + 2, Date(2024, 3, 1));
    EXPECT_EQ(Date(2025, 1, 1) - Date(2024, 1, 1), 366);
    EXPECT_EQ(Date(2024, 5, 12).weekday(), 7);
    EXPECT_LT(Date(), Date(1, 1, 1));
    // Month 257 would pass for January if it were cut to eight bits. A day added to the empty date
    // leaves it empty.
    for (const Date none :
         {Date(2023, 2, 29), Date(2024, 257, 1), Date() + 1, Date(9999, 12, 31) + 1, Date(1, 1, 1) - 1})
        EXPECT_TRUE(none.empty());
}

TEST(Date, IsReadAndWrittenInThreeFormats) {
    const Date day(2024, 1, 5);
    EXPECT_EQ(day.toString() + ' ' + day.toDigits() + ' ' + day.toIso(), "05-01-2024 20240105 2024-01-05");
    for (const Date read : {Date::parse("5/1/2024"), Date::parse(" 05.01.2024 "), Date::fromDigits("20240105"),
                            Date::fromIso("2024-01-05")})
        EXPECT_EQ(read, day);
    for (const char* wrong : {"", "31-04-2024", "2024-01-05", "5-1-24", "5-1-2024-", "x-1-2024"})
        EXPECT_EQ(Date::parse(wrong), Date()) << wrong;
}

TEST(Value, HasOneRuleOfEmptiness) {
    // Zero, false and blanks count as empty, while an array with one NIL does not: its size
    // decides, not its elements.
    for (const Value& value : Array{NIL, false, 0.00_dec, "", "  ", Date(), Array()})
        EXPECT_TRUE(value.empty()) << value;
    for (const Value& value : Array{true, -1, " x", Date(2024, 1, 1), Array{NIL}})
        EXPECT_FALSE(value.empty()) << value;
}

TEST(Value, IsWrittenAsItsExpression) {
    EXPECT_EQ(literal(Array{1.50_dec, "a \"b\"", true, NIL, Array{Date(2024, 1, 31), Date()}}),
              R"({1.50, "a ""b""", .T., NIL, {StoD("20240131"), StoD("")}})");
}

TEST(Value, SurvivesEndlesslyNestedArrays) {
    Array deep;
    // Built apart from the other, so that the comparison has to descend through the levels. Both
    // are also destroyed at this depth when the test ends.
    Array twin;
    for (int i = 0; i < 100'000; ++i) {
        deep = Array{Value(deep)};
        twin = Array{Value(twin)};
    }
    EXPECT_EQ(errorOf([&] { literal(deep); }), "arrays are nested too deeply");
    EXPECT_EQ(errorOf([&] { (void)(Value(deep) == twin); }), "arrays are nested too deeply");
}

}  // namespace
}  // namespace vostrel
