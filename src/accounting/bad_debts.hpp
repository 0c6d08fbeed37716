#pragma once

#include "platform/runtime/decimal.hpp"

// Bad-debt relief: whether the current entry records it, and by how much it then changes what is taxed.
// An amount is never negative; it is 0 for a change in the other direction.
namespace vostrel::FunkcjeKsiegowe {

/// In a firm that keeps the book.
bool ulgaNaZleDlugi();
Decimal wartoscZobowiazanIWierzytelnosciZmniejszajacychPodstawe();
Decimal wartoscZobowiazanIWierzytelnosciZwiekszajacychPodstawe();

/// In a flat-rate firm.
bool ulgaNaZleDlugiWRyczalcie();
Decimal wartoscZobowiazanIWierzytelnosciZmniejszajacychPrzychod();
Decimal wartoscZobowiazanIWierzytelnosciZwiekszajacychPrzychod();

}  // namespace vostrel::FunkcjeKsiegowe
