/*
 * Reads the number of an internal proof in two steps: the outer function insists on a known
 * prefix, the inner one splits the rest at "/". Anything that does not fit gives no value instead
 * of an error.
 */
#include "platform/application/proof_number.hpp"

#include <algorithm>

#include "platform/runtime/text.hpp"

namespace vostrel {
namespace {

bool isSmallNumber(const std::string& text) {
    // Nine digits reach at most 999999999, below the int limit of 2147483647, so `std::stoi`
    // cannot overflow.
    constexpr std::size_t digitsThatFitAnInt = 9;
    return isDigits(text) && text.size() <= digitsThatFitAnInt;
}

std::optional<ProofNumber> parseBareNumber(std::string_view text) {
    const std::vector<std::string> parts = split(text, "/");
    if (parts.size() < 2 || parts.size() > 3 || !std::ranges::all_of(parts, isSmallNumber))
        return {};
    // The year is last and the number first: "7/03/2024" gives year 2024, month 3, number 7, and
    // "7/2024" gives month 0.
    return ProofNumber{std::stoi(parts.back()), parts.size() == 3 ? std::stoi(parts[1]) : 0, std::stoi(parts.front())};
}

}  // namespace

std::optional<ProofNumber> parseProofNumber(std::string_view text) {
    const std::string trimmed = trim(text);
    for (const std::string_view prefix : {"DW ", "Dowód wewnętrzny nr "})
        if (trimmed.starts_with(prefix))
            return parseBareNumber(trimmed.substr(prefix.size()));
    return {};
}

}  // namespace vostrel
