#pragma once

#include <string_view>

#include "platform/runtime/date.hpp"

namespace vostrel::FunkcjeKsiegowe {

/// When a declaration for a month falls due: the 25th of the next month for any "VAT" form, the 20th for income
/// tax and contributions, or the first working day after that.
Date terminPodatku(std::string_view cDeklaracja, int nRok, int nMiesiac);

}  // namespace vostrel::FunkcjeKsiegowe
