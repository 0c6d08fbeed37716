/*
 * Packs how often each digit occurs into one integer, four bits to a digit, and builds an SQL
 * expression for the same sum. Both take their weights from weightOf, for a tally from one must
 * equal that from the other.
 */
#include "platform/storage/sql/digit_tally.hpp"

#include <vector>

#include "platform/runtime/text.hpp"
#include "platform/storage/sql/connection.hpp"

namespace vostrel::sql {
namespace {

std::int64_t weightOf(char digit) {
    constexpr int bitsPerCount = 4;
    // For '2' the weight is 1 << 8, or 256, so "2203" has the tally 2 * 256 + 1 + 4096 = 4609.
    return std::int64_t{1} << (bitsPerCount * (digit - '0'));
}

}  // namespace

std::int64_t digitTally(std::string_view text) {
    std::int64_t tally = 0;
    for (const char digit : digitsOf(text))
        tally += weightOf(digit);
    return tally;
}

std::string digitTallyOf(std::string_view column) {
    const std::string text = bracketed(column);
    const auto weightedCount = [&](char digit) {
        // Two dots in place of one digit lengthen the text by one, so the difference in length is
        // the digit's count.
        return "(length(replace(" + text + ",'" + digit + "','..'))-length(" + text + "))*" +
               std::to_string(weightOf(digit));
    };
    std::vector<std::string> counts;
    for (const char digit : std::string_view("0123456789"))
        counts.push_back(weightedCount(digit));
    return "ifnull(" + join(counts, "+") + ",0)";
}

}  // namespace vostrel::sql
