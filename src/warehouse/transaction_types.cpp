#include "warehouse/transaction_types.hpp"

#include "platform/runtime/work_areas.hpp"

namespace vostrel::FunkcjeMagazynu {

bool samofakturowanie() {
    return currentRow().logical("LFAKT_SF");
}

}  // namespace vostrel::FunkcjeMagazynu
