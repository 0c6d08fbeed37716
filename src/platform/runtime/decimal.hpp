#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/runtime/error.hpp"

namespace vostrel {

/// A decimal number of up to 34 digits and 34 decimals, which remembers how many decimals it carries.
///
/// Every result, and every text read as a number, is the exact value rounded to nearest at the digits kept,
/// ties to even; sums, differences and products of amounts are exact. Only a whole part that does not fit
/// raises an overflow; a value smaller than the last place kept is zero. A result rounded in one step from
/// exact numbers remembers on which side of it the exact value lies, and uses that where its digits leave
/// the answer open: a rounding that falls exactly on a half, a comparison with a number equal to its digits,
/// `isWhole`. So one step rounded or compared gives what exact fractions give (1 / 3 is more than
/// 0.333…333), and a chain gives what 34 correctly rounded digits give (2 / 3 * 3 is 2, and whole): after a
/// further step the side is unknown and the digits alone count. Division by zero raises a RuntimeError too.
class Decimal {
public:
    static constexpr int maxDigits = 34;

    constexpr Decimal() = default;

    template <std::integral Whole>
    requires(!std::same_as<Whole, bool> && !std::same_as<Whole, char>) constexpr Decimal(Whole whole)
        : low_(std::cmp_less(whole, 0) ? 0 - static_cast<std::uint64_t>(whole) : static_cast<std::uint64_t>(whole)),
          negative_(std::cmp_less(whole, 0)) {}

    /// Reads a text that is one number and nothing else: "-12.50", ".5", "1e-4".
    static std::optional<Decimal> parse(std::string_view text);

    /// The digits with all the decimals carried: "12.50".
    std::string toString() const;
    /// The whole part; raises an error when it does not fit.
    int toInt() const;
    std::int64_t toInt64() const;

    constexpr int decimals() const { return scale_; }
    constexpr bool isZero() const { return low_ == 0 && high_ == 0; }
    bool isWhole() const { return *this == truncated(); }

    /// Rounded half away from zero, and exact: the result carries that many decimals (-1 rounds to tens), or
    /// the digits it keeps where they are fewer, and then stays as it is. A half shown by the digits goes the way
    /// the exact value lies, and so does a tie past them that they rounded to even.
    Decimal rounded(int decimals) const;
    /// The whole part, cut towards zero.
    Decimal truncated() const;
    /// The same number without zeros at the end of its decimals.
    Decimal normalized() const;
    /// The number that the digits write, as an exact one: where a rounded number's exact value lay is forgotten.
    Decimal asWritten() const;

    constexpr Decimal operator-() const {
        Decimal opposite = *this;
        opposite.negative_ = !negative_ && !isZero();
        switch (side_) {
            case Side::above: opposite.side_ = Side::below; break;
            case Side::below: opposite.side_ = Side::above; break;
            case Side::halfAbove: opposite.side_ = Side::halfBelow; break;
            case Side::halfBelow: opposite.side_ = Side::halfAbove; break;
            case Side::exact:
            case Side::unknown: break;
        }
        return opposite;
    }

    friend Decimal operator+(const Decimal& a, const Decimal& b);
    friend Decimal operator-(const Decimal& a, const Decimal& b) { return a + -b; }
    friend Decimal operator*(const Decimal& a, const Decimal& b);
    friend Decimal operator/(const Decimal& a, const Decimal& b);
    /// The remainder, with the sign of `a`.
    friend Decimal operator%(const Decimal& a, const Decimal& b);

    Decimal& operator+=(const Decimal& other) { return *this = *this + other; }
    Decimal& operator-=(const Decimal& other) { return *this = *this - other; }
    Decimal& operator*=(const Decimal& other) { return *this = *this * other; }
    Decimal& operator/=(const Decimal& other) { return *this = *this / other; }

    /// Numbers compare by value: 1.5 equals 1.50. Where the digits are equal, the side of the exact value counts.
    friend std::weak_ordering operator<=>(const Decimal& a, const Decimal& b);
    friend bool operator==(const Decimal& a, const Decimal& b) { return std::is_eq(a <=> b); }

    friend consteval Decimal operator""_dec(const char* digits);

private:
    struct Arithmetic;

    /// Where the exact value lies against the digits kept: known only for a result of one step from exact numbers.
    /// `halfAbove` and `halfBelow` are exactly half a unit of the last digit away, a tie that the digits
    /// rounded to even; rounding to the places kept then goes the way the exact value lies.
    enum class Side : std::uint8_t { exact, above, below, halfAbove, halfBelow, unknown };

    // The digits without the point, as two halves: the 32-bit target has no 128-bit integer.
    std::uint64_t low_ = 0;
    std::uint64_t high_ = 0;
    std::uint8_t scale_ = 0;
    bool negative_ = false;
    Side side_ = Side::exact;
};

/// An exact constant: `0.19_dec`, `120'000.00_dec`.
consteval Decimal operator""_dec(const char* digits) {
    Decimal number;
    bool afterPoint = false;
    for (const char character : std::string_view(digits)) {
        if (character == '.') {
            afterPoint = true;
        } else if (character != '\'') {
            if (character < '0' || character > '9')
                throw RuntimeError("a decimal constant has only digits and a point");
            const std::uint64_t lower = (number.low_ & 0xFFFF'FFFF) * 10 + static_cast<unsigned>(character - '0');
            const std::uint64_t upper = (number.low_ >> 32) * 10 + (lower >> 32);
            number.low_ = (upper << 32) | (lower & 0xFFFF'FFFF);
            number.high_ = number.high_ * 10 + (upper >> 32);
            if (afterPoint)
                ++number.scale_;
        }
    }
    return number;
}

inline Decimal abs(const Decimal& number) {
    return number < 0 ? -number : number;
}

}  // namespace vostrel
