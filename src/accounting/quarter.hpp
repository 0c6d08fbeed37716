#pragma once

#include <string_view>

#include "platform/runtime/decimal.hpp"

namespace vostrel::RozliczenieKwartalne {

/// 1 to 4. A month before the first or after the last belongs to the nearest quarter.
int Kwartal(const Decimal& nMiesiac);
/// "pierwszy" to "czwarty".
std::string_view KwartalSlownie(const Decimal& nMiesiac);

}  // namespace vostrel::RozliczenieKwartalne
