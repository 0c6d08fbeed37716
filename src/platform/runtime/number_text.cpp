/*
 * Reads a number off the front of a text and lays numbers out in columns, rounding before padding.
 */
#include "platform/runtime/number_text.hpp"

#include <algorithm>

#include "platform/runtime/text.hpp"

namespace vostrel {

Decimal leadingNumber(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    const auto endOfDigits = [&](std::size_t from) {
        return std::min(text.find_first_not_of("0123456789", from), text.size());
    };
    // For "-12.5 kg" the digits end at 3, the "." moves the end to 5, and "-12.5" is parsed.
    std::size_t end = endOfDigits(text.starts_with('-') || text.starts_with('+') ? 1 : 0);
    if (text.substr(end).starts_with('.'))
        end = endOfDigits(end + 1);
    return Decimal::parse(text.substr(0, end)).value_or(0);
}

std::string rightAligned(const Decimal& number, int width, int decimals) {
    return padLeft(number.rounded(decimals).toString(), width);
}

std::string zeroPadded(const Decimal& number, int width, int decimals) {
    const Decimal shown = number.rounded(decimals);
    // The sign takes one place of the width: -5 in width 4 is "005" with "-" before it. The sign
    // is tested after rounding, so -0.4 without decimals counts as zero.
    if (shown < 0)
        return padLeft((-shown).toString(), std::max(width, 1) - 1, '0').insert(0, 1, '-');
    return padLeft(shown.toString(), width, '0');
}

}  // namespace vostrel
