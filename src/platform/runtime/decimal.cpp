#include "platform/runtime/decimal.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>

namespace vostrel {
namespace {

__extension__ using Digits = unsigned __int128;

constexpr int maxDigits = Decimal::maxDigits;

constexpr auto powersOfTen = [] {
    std::array<Digits, maxDigits + 1> powers{1};
    for (std::size_t i = 1; i < powers.size(); ++i)
        powers[i] = powers[i - 1] * 10;
    return powers;
}();

constexpr Digits tenTo(int exponent) {
    return powersOfTen[static_cast<std::size_t>(exponent)];
}

constexpr Digits limit = tenTo(maxDigits);

[[noreturn]] void overflow() {
    throw RuntimeError("numeric overflow");
}

/// An intermediate result of up to twice the digits of a number: high * limit + low.
struct Wide {
    Digits high = 0;
    Digits low = 0;

    auto operator<=>(const Wide&) const = default;
};

Wide product(Digits a, Digits b) {
    constexpr Digits half = tenTo(maxDigits / 2);
    if (a < half && b < half)
        return {0, a * b};
    const Digits middle = (a / half) * (b % half) + (a % half) * (b / half);
    const Digits low = (a % half) * (b % half) + (middle % half) * half;
    return {(a / half) * (b / half) + middle / half + low / limit, low % limit};
}

Wide sum(const Wide& a, const Wide& b) {
    const Digits low = a.low + b.low;
    return low < limit ? Wide{a.high + b.high, low} : Wide{a.high + b.high + 1, low - limit};
}

Wide difference(const Wide& greater, const Wide& lesser) {
    if (greater.low >= lesser.low)
        return {greater.high - lesser.high, greater.low - lesser.low};
    return {greater.high - lesser.high - 1, greater.low + limit - lesser.low};
}

/// The digits of a value: 0 for zero.
int digitCount(Digits value) {
    return static_cast<int>(std::ranges::upper_bound(powersOfTen, value) - powersOfTen.begin());
}

/// What lies past the last digit kept, against half a unit of it.
enum class Tail { none, belowHalf, half, aboveHalf };

/// The tail of `cut`, the last `width` digits of a value, with `sticky` when anything past them is not 0.
Tail tailOf(Digits cut, int width, bool sticky) {
    const Digits half = tenTo(width) / 2;
    if (cut == half)
        return sticky ? Tail::aboveHalf : Tail::half;
    if (cut > half)
        return Tail::aboveHalf;
    return cut != 0 || sticky ? Tail::belowHalf : Tail::none;
}

}  // namespace

struct Decimal::Arithmetic {
    static Digits digits(const Decimal& number) { return Digits{number.high_} << 64 | number.low_; }

    /// The digits of `number` as if it carried `scale` decimals, no fewer than its own.
    static Wide widened(const Decimal& number, int scale) {
        return product(digits(number), tenTo(scale - number.scale_));
    }

    static bool exact(const Decimal& a, const Decimal& b = {}) {
        return a.side_ == Side::exact && b.side_ == Side::exact;
    }

    /// 1 where the exact value is above the digits, -1 where it is below, 0 where that is not known or it is not.
    static int lean(const Decimal& number) {
        switch (number.side_) {
            case Side::above:
            case Side::halfAbove: return 1;
            case Side::below:
            case Side::halfBelow: return -1;
            case Side::exact:
            case Side::unknown: break;
        }
        return 0;
    }

    /// Whether the exact value is nearer zero than the digits.
    static bool shortOfDigits(const Decimal& number) { return lean(number) == (number.negative_ ? 1 : -1); }

    /// Whether the exact value is half a unit of the last digit further from zero than the digits; from a zero,
    /// either way is further.
    static bool halfFurther(const Decimal& number) {
        if (number.side_ == Side::halfAbove)
            return !number.negative_;
        return number.side_ == Side::halfBelow && (number.negative_ || number.isZero());
    }

    /// The number value / 10^scale, and when `beyond` a little more than that, rounded to nearest at the digits
    /// that fit, ties to even. With `fromExact` it knows on which side the exact value lies. A caller that
    /// gives `beyond` gives at least one digit past those that fit. Inlined, as the arithmetic of amounts is
    /// mostly this.
    [[gnu::always_inline]] static Decimal make(Wide value, int scale, bool negative, bool fromExact,
                                               bool beyond = false) {
        bool sticky = beyond;
        for (; scale > 2 * maxDigits; scale -= maxDigits) {
            sticky = sticky || value.low != 0;
            value = {0, value.high};
        }
        Digits kept = value.low;
        Tail tail = Tail::none;
        if (value.high != 0 || scale > maxDigits) {
            const int excess = std::max(digitCount(value.high), scale - maxDigits);
            const Digits unit = tenTo(excess);
            const Digits upper = value.low / unit;
            tail = tailOf(value.low - upper * unit, excess, sticky);
            kept = value.high * tenTo(maxDigits - excess) + upper;
            scale -= excess;
        }
        return nearest(kept, scale, negative, fromExact, tail);
    }

    /// The digits `kept` / 10^scale, with `tail` past them, rounded to nearest at their last place, ties to even.
    static Decimal nearest(Digits kept, int scale, bool negative, bool fromExact, Tail tail) {
        const bool up = tail == Tail::aboveHalf || (tail == Tail::half && kept % 2 != 0);
        if (up && ++kept == limit) {
            kept /= 10;
            --scale;
        }
        if (scale < 0)
            overflow();
        if (!fromExact)
            return built(kept, scale, negative, Side::unknown);
        if (tail == Tail::none)
            return built(kept, scale, negative, Side::exact);
        if (tail == Tail::half)
            return built(kept, scale, negative, up != negative ? Side::halfBelow : Side::halfAbove);
        return built(kept, scale, negative, up != negative ? Side::below : Side::above);
    }

    static Decimal built(Digits digits, int scale, bool negative, Side side) {
        Decimal number;
        number.low_ = static_cast<std::uint64_t>(digits);
        number.high_ = static_cast<std::uint64_t>(digits >> 64);
        number.scale_ = static_cast<std::uint8_t>(scale);
        number.negative_ = negative && digits != 0;
        number.side_ = side;
        return number;
    }

    /// Like `make`, for any scale: a negative one stands for zeros before the point.
    static Decimal scaled(Digits value, int scale, bool negative, bool fromExact, bool beyond = false) {
        // No number of zeros before the point makes zero any larger.
        if (value == 0)
            scale = std::max(scale, 0);
        if (scale < 0 && digitCount(value) - scale > maxDigits)
            overflow();
        return make(product(value, tenTo(std::max(-scale, 0))), std::max(scale, 0), negative, fromExact, beyond);
    }

    static Digits divisor(const Decimal& number) {
        if (number.isZero())
            throw RuntimeError("division by zero");
        return digits(number);
    }
};

std::optional<Decimal> Decimal::parse(std::string_view text) {
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+'))
        text.remove_prefix(1);

    int scale = 0;
    if (const auto mark = text.find_first_of("eE"); mark != std::string_view::npos) {
        const std::string_view digits = text.substr(mark + (text.substr(mark + 1).starts_with('+') ? 2 : 1));
        std::int16_t exponent = 0;
        const auto [end, error] = std::from_chars(digits.begin(), digits.end(), exponent);
        if (error != std::errc{} || end != digits.end())
            return std::nullopt;
        scale = -exponent;
        text = text.substr(0, mark);
    }

    Digits value = 0;
    bool beyond = false;  // a digit past those that fit is not 0
    bool afterPoint = false;
    for (const char character : text) {
        if (character == '.' && !afterPoint) {
            afterPoint = true;
        } else if (character < '0' || character > '9') {
            return std::nullopt;
        } else if (value < limit) {  // a digit more than fit, to round by
            value = value * 10 + static_cast<unsigned>(character - '0');
            scale += afterPoint ? 1 : 0;
        } else {
            beyond = beyond || character != '0';
            scale -= afterPoint ? 0 : 1;
        }
    }
    if (text.empty() || text == ".")
        return std::nullopt;
    return Arithmetic::scaled(value, scale, negative, true, beyond);
}

std::string Decimal::toString() const {
    std::string text;
    Digits rest = Arithmetic::digits(*this);
    for (int written = 0; rest != 0 || written <= scale_; ++written, rest /= 10) {
        if (written == scale_ && written > 0)
            text += '.';
        text += static_cast<char>('0' + static_cast<int>(rest % 10));
    }
    if (negative_)
        text += '-';
    std::ranges::reverse(text);
    return text;
}

std::int64_t Decimal::toInt64() const {
    const Digits whole = Arithmetic::digits(truncated());
    if (whole > std::numeric_limits<std::int64_t>::max())
        overflow();
    return negative_ ? -static_cast<std::int64_t>(whole) : static_cast<std::int64_t>(whole);
}

int Decimal::toInt() const {
    const std::int64_t whole = toInt64();
    if (!std::in_range<int>(whole))
        overflow();
    return static_cast<int>(whole);
}

Decimal Decimal::rounded(int decimals) const {
    decimals = std::clamp(decimals, -maxDigits - 1, maxDigits);
    if (decimals > scale_) {
        Decimal longer = Arithmetic::make(Arithmetic::widened(*this, decimals), decimals, negative_, true);
        // No place more fits a number that has all the digits: it keeps where its exact value lies.
        if (longer.scale_ == scale_ && Arithmetic::lean(*this) != 0)
            longer.side_ = side_;
        return longer;
    }
    if (decimals == scale_) {
        // The digits are the exact value rounded half away from zero, but for a tie that they rounded to even.
        if (Arithmetic::halfFurther(*this))
            return Arithmetic::scaled(Arithmetic::digits(*this) + 1, scale_, side_ == Side::halfBelow, true);
        return asWritten();
    }
    if (scale_ - decimals > maxDigits)
        return {};
    const Digits unit = tenTo(scale_ - decimals);
    const Digits digits = Arithmetic::digits(*this);
    const Digits kept = digits / unit;
    const Digits twiceCut = (digits - kept * unit) * 2;
    const bool up = twiceCut > unit || (twiceCut == unit && !Arithmetic::shortOfDigits(*this));
    return Arithmetic::scaled(kept + (up ? 1 : 0), decimals, negative_, true);
}

Decimal Decimal::truncated() const {
    if (scale_ == 0 && side_ == Side::exact)
        return *this;
    return Arithmetic::make({0, Arithmetic::digits(*this) / tenTo(scale_)}, 0, negative_, true);
}

Decimal Decimal::normalized() const {
    Digits value = Arithmetic::digits(*this);
    int scale = scale_;
    for (; scale > 0 && value % 10 == 0; --scale)
        value /= 10;
    Decimal number = Arithmetic::make({0, value}, scale, negative_, true);
    // Half a unit of the last digit is no longer half a unit once that digit is gone.
    number.side_ = side_;
    if (scale != scale_ && Arithmetic::lean(*this) != 0)
        number.side_ = Arithmetic::lean(*this) > 0 ? Side::above : Side::below;
    return number;
}

Decimal Decimal::asWritten() const {
    Decimal number = *this;
    number.side_ = Side::exact;
    return number;
}

Decimal operator+(const Decimal& a, const Decimal& b) {
    using Arithmetic = Decimal::Arithmetic;
    const int scale = std::max(a.scale_, b.scale_);
    const Wide left = Arithmetic::widened(a, scale);
    const Wide right = Arithmetic::widened(b, scale);
    const bool exact = Arithmetic::exact(a, b);
    if (a.negative_ == b.negative_)
        return Arithmetic::make(sum(left, right), scale, a.negative_, exact);
    return left >= right ? Arithmetic::make(difference(left, right), scale, a.negative_, exact)
                         : Arithmetic::make(difference(right, left), scale, b.negative_, exact);
}

Decimal operator*(const Decimal& a, const Decimal& b) {
    using Arithmetic = Decimal::Arithmetic;
    return Arithmetic::make(product(Arithmetic::digits(a), Arithmetic::digits(b)), a.scale_ + b.scale_,
                            a.negative_ != b.negative_, Arithmetic::exact(a, b));
}

Decimal operator/(const Decimal& a, const Decimal& b) {
    using Arithmetic = Decimal::Arithmetic;
    const Digits divisor = Arithmetic::divisor(b);
    Digits quotient = Arithmetic::digits(a) / divisor;
    Digits rest = Arithmetic::digits(a) - quotient * divisor;
    int scale = a.scale_ - b.scale_;
    // Long division until every digit that fits is known, several digits at a time: nine where the divisor has
    // 32 bits or fewer (the rest then times 10^9 fits 64 bits), else four (the rest times 10^4 fits).
    const bool small = divisor <= std::numeric_limits<std::uint32_t>::max();
    while (rest != 0 && quotient < tenTo(maxDigits - 1) && scale < maxDigits) {
        int step = std::min({small ? 9 : 4, maxDigits - digitCount(quotient), maxDigits - scale});
        std::uint64_t next = 0;
        if (small) {
            const std::uint64_t shifted = static_cast<std::uint64_t>(rest) * static_cast<std::uint64_t>(tenTo(step));
            next = shifted / static_cast<std::uint64_t>(divisor);
            rest = shifted - next * static_cast<std::uint64_t>(divisor);
        } else {
            const Digits shifted = rest * tenTo(step);
            next = static_cast<std::uint64_t>(shifted / divisor);
            rest = shifted - next * divisor;
        }
        // A quotient that ends carries no zero after its last digit.
        for (; rest == 0 && next % 10'000 == 0; step -= 4)
            next /= 10'000;
        for (; rest == 0 && next % 10 == 0; --step)
            next /= 10;
        quotient = quotient * tenTo(step) + next;
        scale += step;
    }
    const bool negative = a.negative_ != b.negative_;
    const bool exact = Arithmetic::exact(a, b);
    if (scale < 0) {
        // The division stopped at 34 digits before the zeros of the scale: with a rest, the whole part does not fit.
        if (rest != 0)
            overflow();
        return Arithmetic::scaled(quotient, scale, negative, exact);
    }
    const Digits twiceRest = rest * 2;
    const Tail tail = rest == 0             ? Tail::none
                      : twiceRest < divisor ? Tail::belowHalf
                      : twiceRest > divisor ? Tail::aboveHalf
                                            : Tail::half;
    return Arithmetic::nearest(quotient, scale, negative, exact, tail);
}

Decimal operator%(const Decimal& a, const Decimal& b) {
    using Arithmetic = Decimal::Arithmetic;
    if (!b.isZero() && abs(a) < abs(b)) {
        Decimal rest = a;
        if (!Arithmetic::exact(a, b))
            rest.side_ = Decimal::Side::unknown;
        return rest;
    }
    const int scale = std::max(a.scale_, b.scale_);
    const Digits divisor = Arithmetic::divisor(b) * tenTo(scale - b.scale_);
    Digits rest = Arithmetic::digits(a) % divisor;
    for (int shifted = a.scale_; shifted < scale; ++shifted)
        rest = rest * 10 % divisor;
    return Arithmetic::make({0, rest}, scale, a.negative_, Arithmetic::exact(a, b));
}

std::weak_ordering operator<=>(const Decimal& a, const Decimal& b) {
    using Arithmetic = Decimal::Arithmetic;
    if (a.negative_ != b.negative_)
        return b.negative_ <=> a.negative_;
    const int scale = std::max(a.scale_, b.scale_);
    const Wide left = Arithmetic::widened(a, scale);
    const Wide right = Arithmetic::widened(b, scale);
    if (left != right)
        return a.negative_ ? right <=> left : left <=> right;
    // Equal digits: a known side of the exact value decides, unknown counts as none.
    return Arithmetic::lean(a) <=> Arithmetic::lean(b);
}

}  // namespace vostrel
