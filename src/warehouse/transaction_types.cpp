/*
 * Reads a header's self-billing flag, without regard to its transaction type.
 */
#include "warehouse/transaction_types.hpp"

namespace vostrel::FunkcjeMagazynu {

bool samofakturowanie(const RowView& naglowek) {
    return naglowek.logical("LFAKT_SF");
}

}  // namespace vostrel::FunkcjeMagazynu
