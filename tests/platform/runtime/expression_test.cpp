/*
 * Covers the script language from constants and operators to functions, code blocks, error
 * messages and limits. Nearly everything passes through eval(), whose variables outlive one call,
 * so cases in a list run in order and later ones may read what earlier ones assigned. Modules
 * declared inside a test lend it C++ variables, classes and functions for as long as they live.
 */
#include "platform/runtime/clock.hpp"
#include "platform/runtime/module.hpp"
#include "support/messages.hpp"

namespace vostrel {
namespace {

using Cases = std::initializer_list<std::pair<std::string, std::string>>;

/// Evaluates in order, and compares each value as it is written, so that decimals count.
void expectValues(Cases cases) {
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(literal(eval(text)), expected);
    }
}

void expectErrors(Cases cases) {
    // The text shown on failure is cut to 80 bytes because some cases are generated and run to
    // hundreds of thousands.
    for (const auto& failing : cases)
        EXPECT_EQ(errorOf([&] { eval(failing.first); }), failing.second) << failing.first.substr(0, 80);
}

std::string repeated(std::string_view piece, int count) {
    std::string text;
    while (count-- > 0)
        text += piece;
    return text;
}

TEST(Expressions, ReadConstants) {
    // A quote inside a text is written twice and a backslash is an ordinary character, so "C:\" is
    // closed by its last quote. Decimals survive as written: 12.50 stays 12.50.
    expectValues({{"12.50", "12.50"},
                  {" .5\t", "0.5"},
                  {R"({.t., .F., nil, {}, ""})", R"({.T., .F., NIL, {}, ""})"},
                  {R"('it''s "ż"')", R"("it's ""ż""")"},
                  {R"("""" + "C:\")", R"("""C:\")"}});
}

TEST(Expressions, BindOperatorsByPrecedence) {
    // Division and remainder share a level and group from the left: 8 / 4 % 3 is 2, and 1 + 6 - 2
    // makes 5. An index binds tighter than a minus sign. Assignment binds loosest and groups from
    // the right, so a and b both receive .T., which the last case reads back.
    expectValues({{"1 + 2 * 3 - 8 / 4 % 3", "5"},
                  {"10 - 3 - 2", "5"},
                  {"-(1 + 2) * -2 + 1", "7"},
                  {"-{4}[1]", "-4"},
                  {"3.14 + 10.96 == 14.1", ".T."},
                  {".T. .OR. .T. .AND. .F.", ".T."},
                  {".NOT. 1 = 2 .and. ! .T.", ".F."},
                  {"1<2.AND.2<=2.AND.3>2.AND.3>=3", ".T."},
                  {"a := b := 1 = 2 .OR. .T.", ".T."},
                  {"{a, b}", "{.T., .T.}"}});
}

TEST(Expressions, Compare) {
    // The single = ignores trailing blanks but not leading ones, and does not accept a mere
    // beginning ('FPX' = 'FP' is false); == compares exactly. NIL may be tested for equality with
    // a value of another type, and an empty text is not contained in any other here.
    expectValues(
        {{"{'FP ' = 'FP', 'FP ' == 'FP', 'FPX' = 'FP', ' FP' = 'FP', 'fp' = 'FP'}", "{.T., .F., .F., .F., .F.}"},
         {"{'a ' # 'a', 'a' != 'b', 1 <> 1.0}", "{.F., .T., .F.}"},
         {"{'202009' < '202010', 'a ' > 'a', 'z' < 'ż', .F. < .T.}", "{.T., .F., .T., .T.}"},
         {"{NIL = NIL, 0 == NIL, NIL # '', {} = NIL}", "{.T., .F., .T., .F.}"},
         {"{'WZ' $ 'PZ|WZ', 'FA' $ 'PZ|WZ', '' $ 'PZ'}", "{.T., .F., .F.}"}});
}

TEST(Expressions, CountWithDates) {
    // Day 59 of a leap year: one day on is 29 February, two days on 1 March, and 59 days back the
    // last day of 2023.
    fixToday({2024, 2, 28});
    expectValues(
        {{"{Date() + 2, 1 + Date(), Date() - 59}", R"({StoD("20240301"), StoD("20240229"), StoD("20231231")})"},
         {"StoD('20240301') - Date()", "2"},
         {"StoD('') < Date()", ".T."},
         {"{Year(Date()), Month(Date()), Day(Date())}", "{2024, 2, 28}"},
         {"{DtoS(Date()), DtoC(Date()), Empty(StoD('20230229'))}", R"({"20240228", "28-02-2024", .T.})"}});
}

TEST(Expressions, HaveTextAndNumberFunctions) {
    // Positions and lengths count characters, not bytes, and a negative start counts from the end.
    // Str without a decimals argument rounds when the width is short (12.5 in 4 is "  13"),
    // whereas StrZero leaves 2024 whole in a width of 2. Broken UTF-8 still counts: two characters
    // from each side make 4.
    expectValues(
        {{"{AllTrim(' a '), TRIM(' a '), Upper('łódź'), lower('ŻÓŁĆ')}", R"({"a", " a", "ŁÓDŹ", "żółć"})"},
         {"{Left('żółw', 2), Right('żółw', 2), Len('żółw'), Len({1, 2})}", R"({"żó", "łw", 4, 2})"},
         {"{SubStr('żółw', 2), SubStr('żółw', 2, 1), SubStr('żółw', -2)}", R"({"ółw", "ó", "łw"})"},
         {"{Str(12.5), Str(12.5, 4), Str(1.005, 6, 2)}", R"({"        12.5", "  13", "  1.01"})"},
         {"{StrZero(7, 2), StrZero(2024, 2), StrZero(7), Val(' 12.5 kg')}", R"({"07", "2024", "0000000007", 12.5})"},
         {"Len(Upper('a\xC5') + Right('\xFF\xE2\x82', 2))", "4"}});
}

TEST(Expressions, EvaluateOnlyWhatDecides) {
    // 1 / 0 and the unknown Missing() would raise an error if evaluated, so these cases also show
    // that an unknown function is reported on evaluation, not on parsing.
    expectValues({{".F. .AND. 1 / 0 = 1", ".F."},
                  {".T. .OR. Missing()", ".T."},
                  {"{IIf(1 < 2, 'yes', 1 / 0), iif(.F., 1 / 0, )}", R"({"yes", NIL})"}});
}

TEST(Expressions, AssignVariablesElementsAndMembers) {
    int published = 1;
    Module module;
    // The variable and the class member hand out the same int, so the script takes it from 1 to 2
    // and then to 20, and C++ sees the result. Names match in any case.
    module.variable("Published", [&]() -> int& { return published; });
    module.defineClass("Counter", [&](ClassBuilder& c) { c.variable("count", [&]() -> int& { return published; }); });

    expectValues({{"PUBLISHED := published + 1", "2"},
                  {"Counter():count := Counter():COUNT * 10", "20"},
                  {"a := {1, {2}}", "{1, {2}}"},
                  {"(shared := a)[2][1] := 'x'", R"("x")"},
                  {"A", R"({1, {"x"}})"}});
    EXPECT_EQ(published, 20);
    // The right side fails before the variable comes into being, so the name is still unknown
    // afterwards.
    expectErrors({{"made := 1 / 0", "division by zero"}, {"made", "unknown name made"}});
    // What counts is the outermost operation; an assignment inside an argument does not make the
    // call one.
    EXPECT_TRUE(Expression("a[1] := 2").isAssignment());
    EXPECT_FALSE(Expression("Len(a := {})").isAssignment());
}

TEST(Expressions, PassArgumentsLeftOutAndByReference) {
    Module module;
    module.function("Listed", [](Arguments all) { return std::vector<Value>(all.begin(), all.end()); });
    // NIL arrives as an empty optional. Without @ the change stays in the callee, so n is 5 and
    // becomes 6 only through @n; an unknown name passed with @ is created, and a reference handed
    // on through a block parameter still reaches n.
    module.function("Raise", [](std::optional<int>& number) { number = number.value_or(0) + 1; });

    expectValues({{"{Listed(), Listed(1, , 3), Listed(,)}", "{{}, {1, NIL, 3}, {NIL, NIL}}"},
                  {"{n := 5, Raise(n), n, Raise(@n), n}", "{5, NIL, 5, NIL, 6}"},
                  {"{Raise(@fresh), fresh}", "{NIL, 1}"},
                  {"{Eval({|x| Raise(@x)}, @n), n}", "{NIL, 7}"},
                  {"NIP():crc('1111111111')", ".T."}});
}

TEST(Expressions, MakeBlocksThatKeepTheParametersAroundThem) {
    eval("x := 100");
    // Each Eval of counter creates its own x, which the inner block keeps and changes: first goes
    // from 0 to 1 and 3, second from 10 to 11, and the outer x stays 100.
    eval("counter := {|x| {|step| x := x + step}}");
    eval("{first := Eval(counter, 0), second := Eval(counter, 10)}");
    eval("factorial := {|n| IIf(n < 2, 1, n * Eval(factorial, n - 1))}");

    expectValues({{"{Eval(first, 1), Eval(second, 1), Eval(first, 2), x}", "{1, 11, 3, 100}"},
                  {"{Eval({|a, b| b}, 1), Eval({|| x}, 1, 2)}", "{NIL, 100}"},
                  {"Eval(factorial, 20)", "2432902008176640000"}});
    EXPECT_EQ(eval("{|a, b| a - b}").block()(5, 3), 2);
}

TEST(Expressions, SayWhatIsWrong) {
    // Positions count characters from 1: the 2 after 'żółw' and a blank is the eighth, though more
    // bytes precede it. An unclosed text is reported where it opens.
    expectErrors(
        {{"", "syntax error at the end: expected a value"},
         {"'żółw' 2", "syntax error at character 8: expected an operator"},
         {"F(1, 2", "syntax error at the end: expected )"},
         {"1 + 'a''", "syntax error at character 5: the text is not closed"},
         {"1 ? 2", "syntax error at character 3: unexpected character"},
         {"{|1| 2}", "syntax error at character 3: expected a name"},
         {"F() := 1", "syntax error at character 5: only a variable, a field, a member or an element can be assigned"},
         {"IIf(.T., 1)", "IIf takes a condition and two values"},
         {"KLIENT:NIP = ''", "unknown name KLIENT"},
         {"system('ls')", "unknown function system"},
         {"'a' + 1", "operator +: expected a text, found a number"},
         {"1 = '1'", "operator =: expected a number, found a text"},
         {"1 < NIL", "operator <: expected a number, found NIL"},
         {".T. .AND. 1", ".AND.: expected a logical, found a number"},
         {"NIL:crc()", "message crc: expected an object, found NIL"},
         {"{1}[1.5]", "operator []: expected a whole number, found 1.5"},
         {"{1}[2] := 0", "index 2 is out of range: the array's length is 1"},
         {"Len(1)", "Len: argument 1 must be a text or an array"}});
}

TEST(Expressions, BoundTheirNesting) {
    constexpr int many = 100'000;
    // Each of these can recurse in its own way, so each must reach the limit and raise an error
    // instead of exhausting the stack.
    for (const char* opening : {"(", "{", "{||", "F(", "a[", "-", "!", "a:=", "1+", ".T..OR.", "a:b:"})
        expectErrors({{repeated(opening, many) + "a", "the expression is nested too deeply"}});
    expectErrors({{"a" + repeated("[1]", many), "the expression is nested too deeply"}});

    EXPECT_EQ(eval(repeated("Val(Str(", 100) + "1" + repeated("))", 100)), 1);
    EXPECT_EQ(eval(repeated("1 + ", 200) + "1"), 201);
    // Width is not depth: a list of 100,001 elements is allowed.
    EXPECT_EQ(eval("Len({" + repeated("1, ", many) + "1})"), many + 1);
}

TEST(Expressions, BoundRecursionAndTexts) {
    eval("again := {|| Eval(again)}");
    // The text doubles at each call, so its length hits a limit before the depth of calls does.
    eval("doubled := {|text| Eval(doubled, text + text)}");
    expectErrors({{"Eval(again)", "code blocks call each other too deeply"},
                  {"Eval(doubled, 'a')", "the text would be too long"},
                  {"Str(1, 2000000000)", "the text would be too long"},
                  {"StrZero(-1, 2000000000)", "the text would be too long"}});
    // The failures above must not leave the call depth used up.
    EXPECT_EQ(eval("Eval({|| 1})"), 1);
}

TEST(Expressions, DestroyALongChainOfBlocks) {
    eval("chain := NIL");
    // Every round wraps the previous block in a new one, giving a chain of 100,000 links held by
    // the last alone.
    const Expression lengthen("chain := Eval({|previous| {|| previous}}, {chain})");
    for (int i = 0; i < 100'000; ++i)
        lengthen.evaluate();
    // Drops the whole chain at once. Were each link to destroy the next from within its own
    // destruction, the stack would have to hold them all.
    EXPECT_EQ(eval("chain := NIL"), NIL);
}

}  // namespace
}  // namespace vostrel
