/*
 * Pins down decimal arithmetic on 34 significant digits: how results are rounded, compared, read,
 * written and refused. Two routes lead to it, the C++ operators and script expressions run through
 * eval(). A result that had to be rounded still knows, for the one step that made it, where the
 * exact value lies beside its digits; rounding and comparing use that, while further arithmetic
 * works from the digits alone. Many results are checked as text, since trailing zeros are part of
 * what a value carries but not of what it equals.
 */
#include "platform/runtime/decimal.hpp"

#include <random>

#include "platform/runtime/number_text.hpp"
#include "support/messages.hpp"

namespace vostrel {
namespace {

// The text must be a number from end to end, because value() has nothing to hand over otherwise. A
// whole part beyond 34 digits surfaces here as "numeric overflow", which the error cases below
// rely on.
Decimal number(const std::string& text) {
    return Decimal::parse(text).value();
}

TEST(Decimal, IsExactAndCarriesItsDecimals) {
    // A sum keeps the larger count of decimals (3.14 + 10.96 is 14.10), a product adds the counts
    // (1.10 * -0.5 is -0.550), and a quotient that ends takes what it needs (1 / 8 is 0.125). One
    // that does not end fills 34 digits, so 1 / 3 + 1000 has four before the point and 30 after.
    // In the ties, ...12345 keeps its even 4 when the 5 is dropped, while ...12335 goes up from 3
    // to 4.
    const std::pair<Decimal, std::string> cases[] = {
        {3.14_dec + 10.96_dec, "14.10"},
        {1 - 1.25_dec, "-0.25"},
        {-1.5_dec + 1.5_dec, "0.0"},
        {1.10_dec * -0.5_dec, "-0.550"},
        {100'000'000'000'000'000'000_dec - 0.01_dec, "99999999999999999999.99"},
        {Decimal(1) / 8, "0.125"},
        {100 / 0.01_dec, "10000"},
        {Decimal(-2) / 3, "-0.6666666666666666666666666666666667"},
        {Decimal(2) / 3 * 3, "2.000000000000000000000000000000000"},
        {Decimal(1) / 3 + 1000, "1000.333333333333333333333333333333"},
        {(Decimal(1) / 7) * (Decimal(22) / 7), "0.4489795918367346938775510204081634"},
        // Rounded to nearest where the digits end, ties to even; a value below the last place kept is zero.
        {Decimal(100) / 3 / 3, "11.11111111111111111111111111111111"},
        {(Decimal(4) / 3 - 1) * 3, "0.999999999999999999999999999999999"},
        {Decimal(1) / 3 * 2 * 100 * 3, "200.0000000000000000000000000000000"},
        {number("1e-36") / 3, "0.0000000000000000000000000000000000"},
        {-number("0.1500000000000000000000000000000000001"), "-0.1500000000000000000000000000000000"},
        {number("0.12345678901234567890123456789012345"), "0.1234567890123456789012345678901234"},
        {number("-0.12345678901234567890123456789012335"), "-0.1234567890123456789012345678901234"},
        {number("2.5000000000000000000000000000000000000") * 4, "10.00000000000000000000000000000000"},
        {number("1e20") + number("1e-20"), "100000000000000000000.0000000000000"},
        {number("1e-20") * number("1e-20"), "0.0000000000000000000000000000000000"},
        {number(std::string(34, '9')) + 0.49_dec, std::string(34, '9')},
        {number("9999999999999999999999999999999999.4") * 1, "9999999999999999999999999999999999"},
        {-7.5_dec % 2, "-1.5"},
        {7 % 0.4_dec, "0.2"},
        {(1.500_dec).normalized(), "1.5"},
    };
    // Compared as text, because == would also accept 14.1 for 14.10.
    for (const auto& [result, expected] : cases)
        EXPECT_EQ(result.toString(), expected);
}

TEST(Decimal, RoundsHalfAwayFromZero) {
    // Unlike the arithmetic, which sends ties to the even digit, rounded() sends 2.5 to 3 and
    // -1.005 to -1.01. A negative count rounds left of the point: 1250 at -2 is 12.5 hundreds,
    // hence 1300. A result of zero loses its minus sign, and missing decimals are filled up, so 7
    // becomes 7.00.
    const std::tuple<Decimal, int, const char*> cases[] = {
        {1.005_dec, 2, "1.01"},  {-1.005_dec, 2, "-1.01"},  {1.00499_dec, 2, "1.00"},
        {-0.004_dec, 2, "0.00"}, {99.995_dec, 2, "100.00"}, {2.5_dec, 0, "3"},
        {7, 2, "7.00"},          {1250, -2, "1300"},        {5, -100, "0"},
    };
    for (const auto& [given, decimals, expected] : cases)
        EXPECT_EQ(given.rounded(decimals).toString(), expected);
}

TEST(Decimal, RoundsAndComparesOneStepAsExactFractionsDo) {
    // The first quotient is 0.005 less a third of the last place, so its 34 decimals read exactly
    // 0.005. Rounding those digits to 2 places would give 0.01; the exact value lies below the
    // half and gives 0.00. At 3 places the same quotient, negated, is simply -0.005.
    const std::tuple<Decimal, int, const char*> cases[] = {
        {number("0.0149999999999999999999999999999999") / 3, 2, "0.00"},
        {number("-0.0149999999999999999999999999999999") / 3, 3, "-0.005"},
        {number("0.014999999999999999999999999999999999999"), 2, "0.01"},
        {Decimal(1'000'000'000'001) / 2'000'000'000'000'000, 15, "0.000500000000001"},
        {Decimal(2) / 3 * 100, 2, "66.67"},
    };
    for (const auto& [given, decimals, expected] : cases)
        EXPECT_EQ(given.rounded(decimals).toString(), expected) << given.toString();
    // Parsing counts as a step too: the digits kept read 1, yet the value must still compare as
    // greater than 1, and its negation as less than -1.
    const Decimal justAboveOne = number("1.000000000000000000000000000000000000001");
    EXPECT_GT(justAboveOne, 1);
    EXPECT_LT(-justAboveOne, -1);
    EXPECT_GT(number("1e-40"), 0);
    // isWhole() goes by the exact value as well, although the digits kept read 3.
    EXPECT_FALSE(number("3.0000000000000000000000000000000000000001").isWhole());
    // With more places asked for than are kept, the result equals the 34 decimals, here 0.015,
    // although the text itself lies just below them.
    EXPECT_EQ(number("0.0149999999999999999999999999999999999").rounded(40), 0.0150000000000000000000000000000000_dec);
    // Its digits end in 0 and its exact value in 05: without that 0 the tie is no longer one.
    const Decimal tieAfterZero = number("2469135780246913578024691357802.401") * 0.5_dec;
    // The product is exactly ...901.2005, kept as ...901.200. normalized() shortens that to
    // ...901.2, and the remainder has to shrink along with it: if it still counted as half of the
    // last place, one decimal would round up to .3. It must not vanish either, as the next
    // comparison shows.
    EXPECT_EQ(tieAfterZero.normalized().rounded(1).toString(), "1234567890123456789012345678901.2");
    EXPECT_GT(tieAfterZero.normalized(), number("1234567890123456789012345678901.2"));

    // After a further step only the digits count.
    EXPECT_EQ(justAboveOne * 1, 1);
    // Adding 0 is enough to forget the remainder, so 3 is whole here and, in the next check, 0.005
    // rounds up to 0.01.
    EXPECT_TRUE((number("3.0000000000000000000000000000000000000001") + 0).isWhole());
    EXPECT_EQ((number("0.0149999999999999999999999999999999") / 3 + 0).rounded(2), 0.01_dec);
}

TEST(Decimal, InAScriptOneStepGivesWhatExactFractionsGiveAndAChainWhatItsDigitsGive) {
    // In the first chain 2/3 is kept as 0.66...67, three times that is 2.00...01 with 35 digits,
    // and rounding to 34 leaves exactly 2. For a tie in one step, ...802.469 * 0.5 is exactly
    // ...901.2345: its digits end in .234, but rounding to 3 places gives .235. With + 0 in
    // between, the tie is gone and .234 stays. A bare 2/3 equals neither neighbour of 34 digits,
    // since it lies between them.
    const std::pair<const char*, const char*> cases[] = {
        // A chain: each step is rounded to nearest, so a split adds up and a count stays whole.
        {"2/3", "0.6666666666666666666666666666666667"},
        {"{2/3*3 = 2, 100 * 2 / 3 + 100 / 3 = 100, 65.60 / 1.23 * 1.23 = 65.60}", "{.T., .T., .T.}"},
        {"{SubStr('abcdef', 2/3*3), STRTRIM(2/3*3)}", R"({"bcdef", "2"})"},
        {"ZAOKRAGLIJ(0.0149999999999999999999999999999999 / 3 + 0, 2)", "0.01"},
        {"ZAOKRAGLIJ(1 / 3 * 0.045, 2)", "0.02"},
        // One step: where the digits fall on a half or on the other number, the exact value decides.
        {"ZAOKRAGLIJ(1000000000000000000000000000000000 / 7, 1)", "142857142857142857142857142857142.9"},
        {"ZAOKRAGLIJ(Val('1234567890123456789012345678901.23456'), 3)", "1234567890123456789012345678901.235"},
        {"ZAOKRAGLIJ(0.0149999999999999999999999999999999 / 3, 2)", "0.00"},
        {"ZAOKRAGLIJ(2 / 3, 40)", "0.6666666666666666666666666666666667"},
        // A tie past the last digit kept, which the digits rounded to even: at those places too the exact value
        // is rounded half away from zero, and at more places than fit it stays as it is.
        {"{ZAOKRAGLIJ(2469135780246913578024691357802.469 * 0.5, 3), ZAOKRAGLIJ(-2469135780246913578024691357802.469 / "
         "2, 3), ZAOKRAGLIJ(2469135780246913578024691357802.467 / 2, 3)}",
         "{1234567890123456789012345678901.235, -1234567890123456789012345678901.235, "
         "1234567890123456789012345678901.234}"},
        {"{ZAOKRAGLIJ(0.0000000000000000000000000000000001 / 2, 34), ZAOKRAGLIJ(-0.0000000000000000000000000000000001 "
         "/ "
         "2, 34), ZAOKRAGLIJ(0.0000000000000000000000000000000003 / 2, 34)}",
         "{0.0000000000000000000000000000000001, -0.0000000000000000000000000000000001, "
         "0.0000000000000000000000000000000002}"},
        {"{ZAOKRAGLIJ(Val('-294777452642121548814472182693392.85'), 1), "
         "ZAOKRAGLIJ(Val('294777452642121548814472182693392.75'),"
         " 1)}",
         "{-294777452642121548814472182693392.9, 294777452642121548814472182693392.8}"},
        {"{Str(1.5 + 5412086154852578382848470889611765, 40), STRTRIM(2469135780246913578024691357802.469 / 2, 40, 3), "
         "Str(-1.5 - 5412086154852578382848470889611765)}",
         R"({"      5412086154852578382848470889611767", "1234567890123456789012345678901.235", )"
         R"("-5412086154852578382848470889611767"})"},
        {"ZAOKRAGLIJ(ZAOKRAGLIJ(2469135780246913578024691357802.469 * 0.5, 5), 3)",
         "1234567890123456789012345678901.235"},
        {"{(1.5 + 5412086154852578382848470889611765) > 5412086154852578382848470889611766, "
         "ZAOKRAGLIJ(2469135780246913578024691357802.469 * 0.5 + 0, 3)}",
         "{.T., 1234567890123456789012345678901.234}"},
        {"{STRTRIM(0.0149999999999999999999999999999999 / 3, 10, 2), Str(-0.0149999999999999999999999999999999 / 3, 7, "
         "3)}",
         R"({"0.00", " -0.005"})"},
        {"{(2/3) == 0.6666666666666666666666666666666666, (2/3) == 0.6666666666666666666666666666666667}",
         "{.F., .F.}"},
        {"{(1/3) > 0.3333333333333333333333333333333333, (2/3) < 0.6666666666666666666666666666666667}", "{.T., .T.}"},
        {"{Val('2.00000000000000000000000000000000001') = 2, Val('2.00000000000000000000000000000000001') - 1 = 1}",
         "{.F., .T.}"},
        // What needs more digits than fit is rounded; only a whole part that does not fit overflows.
        {"99999999999999999999999999999999.99 + 0.001", "99999999999999999999999999999999.99"},
        {"0.0000000000000000001 * 0.0000000000000000001", "0.0000000000000000000000000000000000"},
        {"100000000000000000000 + 0.00000000000000000001", "100000000000000000000.0000000000000"},
    };
    for (const auto& [expression, expected] : cases)
        EXPECT_EQ(literal(eval(expression)), expected) << expression;
    // The digits kept read 2, but the argument is one step from its exact value and so is not
    // whole. SubStr('abcdef', 2/3*3) above passes because a chain is judged by its digits.
    EXPECT_EQ(errorOf([] { eval("SubStr('abcdef', Val('2.00000000000000000000000000000000001'))"); }),
              "SubStr: argument 2 must be a whole number");
    // The tie goes to the even neighbour, which is 1 followed by 34 zeros and has one digit too
    // many.
    EXPECT_EQ(errorOf([] { eval("9999999999999999999999999999999999 + 0.5"); }), "numeric overflow");

    // A fixed seed keeps a failure repeatable.
    std::mt19937_64 random(2);
    for (int i = 0; i < 1'500; ++i) {
        // The second part runs from 10 to 99, so there are two decimals without any padding.
        const std::string amount = std::to_string(random() % 100'000'000) + "." + std::to_string(random() % 90 + 10);
        eval("nKwota := " + amount);
        // The rounding errors of the two parts have to cancel. For 100 they are 66.66...67 and
        // 33.33...33, whose last digits add up to 10 and carry through to 100.
        ASSERT_EQ(eval("nKwota * 2 / 3 + nKwota / 3 = nKwota"), true) << amount;
    }
}

TEST(Decimal, RoundsAQuotientAsExactFractionsDo) {
    std::mt19937_64 random(1);
    for (int i = 0; i < 20'000; ++i) {
        // Below 10^12, so that doubling it for the expected value stays far inside 64 bits. The
        // divisor runs from 1 to 240 and cannot be zero.
        const auto grosze = static_cast<std::int64_t>(random() % 1'000'000'000'000);
        const auto divisor = static_cast<std::int64_t>(random() % 240 + 1);
        // Rounds half up in integers alone, independently of Decimal's division: 5 over 2 gives
        // (10 + 2) / 4 = 3, as 0.05 / 2 = 0.025 rounds to 0.03. Truncation does for this because
        // both numbers are non-negative.
        const Decimal exact = Decimal((2 * grosze + divisor) / (2 * divisor)) * 0.01_dec;
        ASSERT_EQ((grosze * 0.01_dec / divisor).rounded(2), exact) << grosze << " / " << divisor;
    }
}

TEST(Decimal, ComparesByValue) {
    EXPECT_EQ(1.5_dec, 1.500_dec);
    EXPECT_LT(-2, -1.99_dec);
    EXPECT_LT(-0.01_dec, 0);
    // Written out to the same 34 decimals, the first number would take 68 digits, so the
    // comparison cannot depend on aligning both within 34.
    EXPECT_GT(number("1e33"), number("1e-34"));
}

TEST(Decimal, RaisesErrorsInsteadOfWrongNumbers) {
    const Decimal greatest = number(std::string(34, '9'));
    // Half a unit is a tie that rounds up to a 35th digit; the 0.49 added to the same number
    // further up leaves it unchanged.
    EXPECT_EQ(errorOf([&] { (void)(greatest + 0.5_dec); }), "numeric overflow");
    EXPECT_EQ(errorOf([&] { (void)(greatest * greatest); }), "numeric overflow");
    EXPECT_EQ(errorOf([&] { (void)(greatest / 0.1_dec); }), "numeric overflow");
    // A whole part of more digits than fit.
    const Decimal twentyDigits = number("12345678901234567890");
    // About 1.52 * 10^34, which is 35 digits. The factor one digit shorter, two lines down, gives
    // a product of exactly 34 digits, which must come out in full.
    EXPECT_EQ(errorOf([&] { (void)(twentyDigits * number("1234567890123456")); }), "numeric overflow");
    EXPECT_EQ(errorOf([] { number("9999999999999999999999999999999999.5"); }), "numeric overflow");
    EXPECT_EQ((twentyDigits * number("123456789012345")).toString(), "1524157875323875293537645950602050");
    EXPECT_EQ(errorOf([] { number(std::string(500, '1')); }), "numeric overflow");
    // The value fits a Decimal easily but not a 32-bit int.
    EXPECT_EQ(errorOf([] { Decimal(3'000'000'000).toInt(); }), "numeric overflow");
    EXPECT_EQ(errorOf([] { (void)(1 / 0.00_dec); }), "division by zero");
    EXPECT_EQ(errorOf([] { (void)(0 % 0_dec); }), "division by zero");
}

TEST(Decimal, IsReadFromAndWrittenAsText) {
    EXPECT_EQ(number("-.50").toString(), "-0.50");
    EXPECT_EQ(number("1.25E+3"), 1250);
    // Zero is zero at any exponent.
    EXPECT_EQ(number("0e3445").toString(), "0");
    // An exponent this large must not overflow, since there is no digit for it to move.
    EXPECT_EQ(number("0.0e32767"), 0);
    // parse() takes the whole text or nothing: a trailing blank, a second point, a second sign or
    // an exponent without digits leaves the result empty.
    for (const char* wrong : {"", "-", ".", "1 ", "1.2.3", "1e", "e1", "--1"})
        EXPECT_FALSE(Decimal::parse(wrong)) << wrong;

    // More lenient than parse(): leading blanks are skipped and reading stops at the first
    // character that does not fit. The exponent is not read either, so this is -12.5 and not
    // -12500, and text without a number in front gives 0.
    EXPECT_EQ(leadingNumber("  -12.5e3 kg"), -12.5_dec);
    EXPECT_EQ(leadingNumber("kg 5"), 0);
    EXPECT_EQ(rightAligned(2.345_dec, 6, 2), "  2.35");
    // A number wider than the field is written in full, not cut.
    EXPECT_EQ(rightAligned(123456, 3), "123456");
    // The minus sign takes one of the four places.
    EXPECT_EQ(zeroPadded(-7, 4), "-007");
}

}  // namespace
}  // namespace vostrel
