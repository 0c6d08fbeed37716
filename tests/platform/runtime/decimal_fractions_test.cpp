// Decimals against exact fractions of natural numbers of any size, correctly rounded, on a few hundred thousand
// random cases.

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/runtime/decimal.hpp"
#include "support/messages.hpp"

namespace vostrel {
namespace {

/// A natural number of up to 230 digits, in 32-bit limbs from the lowest; enough for any product below.
class Natural {
public:
    Natural(std::uint32_t value = 0) : size_(value != 0 ? 1 : 0) { limbs_[0] = value; }

    static Natural ofDigits(std::string_view digits) {
        Natural number;
        for (const char digit : digits)
            number.multiplyAdd(10, static_cast<std::uint32_t>(digit - '0'));
        return number;
    }

    static const Natural& tenTo(int exponent) {
        static const std::vector<Natural> powers = [] {
            std::vector<Natural> all{1};
            while (all.size() < std::size_t{3} * Decimal::maxDigits)
                all.push_back(all.back() * 10);
            return all;
        }();
        return powers.at(static_cast<std::size_t>(exponent));
    }

    bool isZero() const { return size_ == 0; }

    friend Natural operator+(const Natural& a, const Natural& b) {
        Natural sum;
        std::uint64_t carry = 0;
        for (std::size_t i = 0; i < std::max(a.size_, b.size_) || carry != 0; ++i) {
            carry += std::uint64_t{a.limb(i)} + b.limb(i);
            sum.push(static_cast<std::uint32_t>(carry));
            carry >>= 32;
        }
        sum.trim();
        return sum;
    }

    /// The difference of a greater and a lesser number.
    friend Natural operator-(const Natural& a, const Natural& b) {
        Natural difference;
        std::int64_t borrow = 0;
        for (std::size_t i = 0; i < a.size_; ++i) {
            std::int64_t limb = std::int64_t{a.limb(i)} - b.limb(i) - borrow;
            borrow = limb < 0 ? 1 : 0;
            limb += borrow << 32;
            difference.push(static_cast<std::uint32_t>(limb));
        }
        difference.trim();
        return difference;
    }

    friend Natural operator*(const Natural& a, const Natural& b) {
        Natural product;
        product.size_ = a.size_ + b.size_;
        if (product.size_ > capacity)
            throw std::length_error("a natural number too large for the test");
        for (std::size_t i = 0; i < a.size_; ++i) {
            std::uint64_t carry = 0;
            for (std::size_t j = 0; j < b.size_; ++j) {
                carry += product.limbs_[i + j] + std::uint64_t{a.limbs_[i]} * b.limbs_[j];
                product.limbs_[i + j] = static_cast<std::uint32_t>(carry);
                carry >>= 32;
            }
            product.limbs_[i + b.size_] = static_cast<std::uint32_t>(carry);
        }
        product.trim();
        return product;
    }

    /// Divides by a small number in place and answers the remainder.
    std::uint32_t divide(std::uint32_t divisor) {
        std::uint64_t rest = 0;
        for (std::size_t i = size_; i-- > 0;) {
            rest = rest << 32 | limbs_[i];
            limbs_[i] = static_cast<std::uint32_t>(rest / divisor);
            rest %= divisor;
        }
        trim();
        return static_cast<std::uint32_t>(rest);
    }

    friend std::strong_ordering operator<=>(const Natural& a, const Natural& b) {
        if (a.size_ != b.size_)
            return a.size_ <=> b.size_;
        for (std::size_t i = a.size_; i-- > 0;)
            if (a.limbs_[i] != b.limbs_[i])
                return a.limbs_[i] <=> b.limbs_[i];
        return std::strong_ordering::equal;
    }
    friend bool operator==(const Natural& a, const Natural& b) { return std::is_eq(a <=> b); }

private:
    static constexpr std::size_t capacity = 24;

    std::uint32_t limb(std::size_t index) const { return index < size_ ? limbs_[index] : 0; }

    void push(std::uint32_t limb) {
        if (size_ == capacity)
            throw std::length_error("a natural number too large for the test");
        limbs_[size_++] = limb;
    }

    void multiplyAdd(std::uint32_t factor, std::uint32_t addend) {
        std::uint64_t carry = addend;
        for (std::size_t i = 0; i < size_; ++i) {
            carry += std::uint64_t{limbs_[i]} * factor;
            limbs_[i] = static_cast<std::uint32_t>(carry);
            carry >>= 32;
        }
        if (carry != 0)
            push(static_cast<std::uint32_t>(carry));
    }

    void trim() {
        while (size_ > 0 && limbs_[size_ - 1] == 0)
            --size_;
    }

    std::array<std::uint32_t, capacity> limbs_{};
    std::size_t size_ = 0;
};

/// An exact fraction: ± top / bottom.
struct Fraction {
    bool negative = false;
    Natural top;
    Natural bottom = 1;
};

/// A decimal as it writes itself: its sign, its digits without the point, and how many decimals they carry.
struct Written {
    bool negative = false;
    Natural digits;
    int scale = 0;
};

Written written(const Decimal& number) {
    std::string text = number.toString();
    Written result;
    result.negative = text.starts_with('-');
    if (result.negative)
        text.erase(0, 1);
    if (const auto point = text.find('.'); point != std::string::npos) {
        result.scale = static_cast<int>(text.size() - point - 1);
        text.erase(point, 1);
    }
    result.digits = Natural::ofDigits(text);
    return result;
}

Fraction exactly(const Decimal& number) {
    const Written shown = written(number);
    return {shown.negative, shown.digits, Natural::tenTo(shown.scale)};
}

Fraction sumOf(const Fraction& a, const Fraction& b) {
    const Natural left = a.top * b.bottom;
    const Natural right = b.top * a.bottom;
    if (a.negative == b.negative)
        return {a.negative, left + right, a.bottom * b.bottom};
    return left >= right ? Fraction{a.negative && left != right, left - right, a.bottom * b.bottom}
                         : Fraction{b.negative, right - left, a.bottom * b.bottom};
}

Fraction negated(Fraction a) {
    a.negative = !a.negative && !a.top.isZero();
    return a;
}

Fraction productOf(const Fraction& a, const Fraction& b) {
    return {a.negative != b.negative && !a.top.isZero() && !b.top.isZero(), a.top * b.top, a.bottom * b.bottom};
}

Fraction quotientOf(const Fraction& a, const Fraction& b) {
    return {a.negative != b.negative && !a.top.isZero(), a.top * b.bottom, a.bottom * b.top};
}

/// |a| compared with digits / 10^scale.
std::strong_ordering magnitude(const Fraction& a, const Natural& digits, int scale) {
    return a.top * Natural::tenTo(scale) <=> digits * a.bottom;
}

const Natural& greatest() {
    return Natural::tenTo(Decimal::maxDigits);
}

/// Whether |a| rounds to a whole part of more digits than fit: 2 |a| >= 2 * 10^34 - 1.
bool roundsTooLarge(const Fraction& a) {
    return a.top * 2 >= (greatest() * 2 - 1) * a.bottom;
}

/// Whether the digits are |a| rounded to nearest at their scale, ties to even.
bool isNearest(const Fraction& a, const Written& shown) {
    const Natural twiceValue = a.top * Natural::tenTo(shown.scale) * 2;
    const Natural twiceDigits = shown.digits * 2 * a.bottom;
    const Natural distance = twiceValue >= twiceDigits ? twiceValue - twiceDigits : twiceDigits - twiceValue;
    const auto order = distance <=> a.bottom;
    return std::is_lt(order) || (std::is_eq(order) && Natural(shown.digits).divide(2) == 0);
}

/// Whether a scale one finer than `scale` would need more digits than fit, or more decimals.
bool isFinest(const Fraction& a, int scale) {
    return scale == Decimal::maxDigits || a.top * Natural::tenTo(scale + 1) * 2 >= (greatest() * 2 - 1) * a.bottom;
}

/// How `exact` lies against `number`.
std::weak_ordering orderOf(const Fraction& exact, const Decimal& number) {
    const Fraction difference = sumOf(exact, negated(exactly(number)));
    return difference.top.isZero() ? std::weak_ordering::equivalent
           : difference.negative   ? std::weak_ordering::less
                                   : std::weak_ordering::greater;
}

/// What is wrong with `result` rounded to its decimals or fewer, for the value `exact`: empty when nothing.
/// It must round half away from zero as the fraction does, and compare with what it rounds to as the fraction does.
std::string roundingMismatch(const Decimal& result, const Fraction& exact, int decimals) {
    const Decimal shorter = result.rounded(decimals);
    const Written rounded = written(shorter);
    if (rounded.scale > decimals)
        return "rounded to " + std::to_string(decimals) + " carries more decimals";
    // n is |x| rounded where n - 1/2 <= |x| < n + 1/2, in units of the last decimal.
    const Natural doubled = (rounded.digits * Natural::tenTo(decimals - rounded.scale)) * 2;
    const Natural twiceExact = exact.top * Natural::tenTo(decimals) * 2;
    const bool below = !doubled.isZero() && twiceExact < (doubled - 1) * exact.bottom;
    const bool above = twiceExact >= (doubled + 1) * exact.bottom;
    if (below || above || (!doubled.isZero() && rounded.negative != exact.negative))
        return "rounded to " + std::to_string(decimals) + " gives " + shorter.toString();
    return (result <=> shorter) == orderOf(exact, shorter) ? "" : "compares wrongly with " + shorter.toString();
}

/// What is wrong with `result` as the value of `exact`: empty when nothing.
///
/// It must be the value rounded to nearest at the 34 digits or 34 decimals that fit, ties to even, and equal it
/// where it fits. With `sideKnown` (one step from exact numbers) it rounds to its decimals or fewer and compares as
/// the value does; else as its own digits do.
std::string mismatch(const Decimal& result, const Fraction& exact, bool sideKnown, std::mt19937_64& random) {
    const Written shown = written(result);
    const bool same = std::is_eq(magnitude(exact, shown.digits, shown.scale)) &&
                      (exact.negative == shown.negative || exact.top.isZero());
    if (!same) {
        if (!isFinest(exact, shown.scale))
            return "leaves digits unused";
        if (!shown.digits.isZero() && shown.negative != exact.negative)
            return "has the wrong sign";
        if (!isNearest(exact, shown))
            return "is not the nearest";
    }
    const Fraction reference = sideKnown ? exact : exactly(result);
    if ((result <=> Decimal::parse(result.toString()).value()) != orderOf(reference, result))
        return "compares wrongly with its own digits";
    if (same && sideKnown)
        return {};
    std::vector<int> places{shown.scale, shown.scale - 1, 2, 0};
    if (shown.scale > 1)
        places.push_back(static_cast<int>(random() % static_cast<unsigned>(shown.scale - 1)));
    for (const int decimals : places)
        if (decimals >= 0 && decimals <= shown.scale)
            if (std::string wrong = roundingMismatch(result, reference, decimals); !wrong.empty())
                return wrong;
    return {};
}

/// A random decimal: any number of digits, sometimes only nines, a one and zeros, or ending in 5.
Decimal randomDecimal(std::mt19937_64& random, int mostDigits) {
    const int count = static_cast<int>(random() % static_cast<unsigned>(mostDigits)) + 1;
    std::string digits;
    switch (random() % 6) {
        case 0: digits.assign(static_cast<std::size_t>(count), '9'); break;
        case 1: digits = '1' + std::string(static_cast<std::size_t>(count - 1), '0'); break;
        default:
            for (int i = 0; i < count; ++i)
                digits += static_cast<char>('0' + random() % 10);
            if (random() % 3 == 0)
                digits.back() = '5';
    }
    const auto scale = static_cast<std::size_t>(random() % (Decimal::maxDigits + 1));
    if (scale > 0)
        digits.insert(0, std::string(scale, '0')).insert(digits.size() - scale, 1, '.');
    return Decimal::parse((random() % 2 == 0 ? "-" : "") + digits).value();
}

/// Whether computing raised the overflow error; anything else is a failure of the test.
template <class Compute>
bool overflows(Decimal& result, Compute compute) {
    try {
        result = compute();
        return false;
    } catch (const RuntimeError& error) {
        if (std::string(error.what()) != "numeric overflow")
            throw;
        return true;
    }
}

TEST(DecimalFractions, SumsAndProductsAreCorrectlyRounded) {
    std::mt19937_64 random(15);
    for (int i = 0; i < 200'000; ++i) {
        const int mostDigits = i % 2 == 0 ? Decimal::maxDigits : 17;
        const Decimal a = randomDecimal(random, mostDigits);
        const Decimal b = randomDecimal(random, mostDigits);
        const bool multiply = i % 4 >= 2;
        const Fraction exact = multiply ? productOf(exactly(a), exactly(b)) : sumOf(exactly(a), exactly(b));
        Decimal result;
        const bool overflow = overflows(result, [&] { return multiply ? a * b : a + b; });
        ASSERT_EQ(overflow, roundsTooLarge(exact)) << a.toString() << (multiply ? " * " : " + ") << b.toString();
        if (!overflow) {
            ASSERT_EQ(mismatch(result, exact, true, random), "")
                << a.toString() << (multiply ? " * " : " + ") << b.toString() << " = " << result.toString();
        }
    }
}

TEST(DecimalFractions, QuotientsAreCorrectlyRoundedAndRoundLaterAsExactFractionsDo) {
    std::mt19937_64 random(16);
    for (int i = 0; i < 150'000; ++i) {
        Decimal a = randomDecimal(random, i % 2 == 0 ? Decimal::maxDigits : 12);
        const Decimal b = randomDecimal(random, i % 3 == 0 ? Decimal::maxDigits : 6);
        if (b.isZero())
            continue;
        if (i % 3 == 1) {
            // A dividend a tiny step off the divisor times a half: its quotient is nearly a tie. One that had to
            // be rounded on the way, and so differs from its own digits, is not exact.
            const std::string half = std::to_string(random() % 100'000'000) + "5e-" + std::to_string(random() % 6 + 1);
            const Decimal step = Decimal::parse("1e-" + std::to_string(random() % 35)).value();
            const auto rounded = [](const Decimal& number) {
                return number != Decimal::parse(number.toString()).value();
            };
            Decimal tie;
            if (overflows(tie, [&] { return Decimal::parse(half).value() * b; }) || rounded(tie) ||
                overflows(a, [&] { return random() % 2 == 0 ? tie + step : tie - step; }) || rounded(a))
                continue;
        }
        const Fraction exact = quotientOf(exactly(a), exactly(b));
        Decimal result;
        const bool overflow = overflows(result, [&] { return a / b; });
        ASSERT_EQ(overflow, roundsTooLarge(exact)) << a.toString() << " / " << b.toString();
        if (!overflow) {
            ASSERT_EQ(mismatch(result, exact, true, random), "")
                << a.toString() << " / " << b.toString() << " = " << result.toString();
        }
    }
}

TEST(DecimalFractions, WhatARoundedNumberGivesIsItsDigitsCorrectlyRounded) {
    std::mt19937_64 random(17);
    for (int i = 0; i < 100'000; ++i) {
        const Decimal dividend = randomDecimal(random, 20);
        const Decimal divisor = 3 + 4 * static_cast<int>(random() % 100);
        const Decimal inexact = dividend / divisor;
        const Fraction x = exactly(inexact);
        if (std::is_eq(magnitude(quotientOf(exactly(dividend), exactly(divisor)), written(inexact).digits,
                                 inexact.decimals())))
            continue;
        const Decimal other = randomDecimal(random, i % 2 == 0 ? 20 : 6);
        const Fraction y = exactly(other);
        Decimal result;
        bool overflow = false;
        Fraction exact;
        switch (i % 5) {
            case 0: overflow = overflows(result, [&] { return inexact + other; }), exact = sumOf(x, y); break;
            case 1: overflow = overflows(result, [&] { return other - inexact; }), exact = sumOf(y, negated(x)); break;
            case 2: overflow = overflows(result, [&] { return inexact * other; }), exact = productOf(x, y); break;
            case 3:
                if (other.isZero())
                    continue;
                overflow = overflows(result, [&] { return inexact / other; }), exact = quotientOf(x, y);
                break;
            default:
                if (inexact.isZero())
                    continue;
                overflow = overflows(result, [&] { return other / inexact; }), exact = quotientOf(y, x);
        }
        ASSERT_EQ(overflow, roundsTooLarge(exact)) << i << ": " << inexact.toString() << ", " << other.toString();
        if (!overflow) {
            ASSERT_EQ(mismatch(result, exact, false, random), "")
                << i << ": " << inexact.toString() << ", " << other.toString() << " = " << result.toString();
        }
    }
}

}  // namespace
}  // namespace vostrel
