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

/// An exact decimal number of up to 34 digits and 34 decimals, which remembers how many decimals it carries.
///
/// Sums, differences and products of exact numbers are exact, or raise an overflow. A quotient that does
/// not end within those digits, like a text with more of them, is cut there and made inexact: its last
/// digit is sticky (never 0 or 5 after a cut), so rounding it to fewer decimals, comparing it with a number
/// of fewer decimals or cutting it to one gives what exact fractions give. Whatever is computed from an
/// inexact number is inexact too and is cut in the same way, so its error can grow: a formula divides last.
/// Rounding to fewer decimals, or cutting to a whole number, gives an exact number again. Overflow and
/// division by zero raise a RuntimeError.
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

    /// Rounded half away from zero. The result carries that many decimals; -1 rounds to tens.
    Decimal rounded(int decimals) const;
    /// The whole part, cut towards zero.
    Decimal truncated() const;
    /// The same number without zeros at the end of its decimals.
    Decimal normalized() const;

    constexpr Decimal operator-() const {
        Decimal opposite = *this;
        opposite.negative_ = !negative_ && !isZero();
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

    /// Numbers compare by value: 1.5 equals 1.50.
    friend std::weak_ordering operator<=>(const Decimal& a, const Decimal& b);
    friend bool operator==(const Decimal& a, const Decimal& b) { return std::is_eq(a <=> b); }

    friend consteval Decimal operator""_dec(const char* digits);

private:
    struct Arithmetic;

    // The digits without the point, as two halves: the 32-bit target has no 128-bit integer.
    std::uint64_t low_ = 0;
    std::uint64_t high_ = 0;
    std::uint8_t scale_ = 0;
    bool negative_ = false;
    bool inexact_ = false;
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
