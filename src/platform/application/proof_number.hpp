#pragma once

#include <optional>
#include <string_view>
#include <tuple>

namespace vostrel {

/// What identifies an internal proof; `NumerDowoduWewnetrznego:parsuj` answers it as an array.
struct ProofNumber {
    int year = 0;
    int month = 0;  ///< 0 for a proof numbered within the year
    int number = 0;

    static constexpr std::tuple asArray{&ProofNumber::year, &ProofNumber::month, &ProofNumber::number};
};

/// Reads "DW 7/03/2024" or "Dowód wewnętrzny nr 7/2024". A number without a prefix may be any document's.
std::optional<ProofNumber> parseProofNumber(std::string_view text);

}  // namespace vostrel
