#pragma once

#include "platform/runtime/decimal.hpp"

namespace vostrel {

/// The major step, 0 to 15, of a version number of the annual-return program.
int ZVWersjaNaDuza(const Decimal& nWersja);

}  // namespace vostrel
