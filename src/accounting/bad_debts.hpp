#pragma once

#include "platform/runtime/row.hpp"

// Bad-debt relief: whether an entry records it, and by how much it then changes what is taxed.
// An amount is never negative; it is 0 for a change in the other direction.
namespace vostrel::FunkcjeKsiegowe {

/// In a firm that keeps the book.
bool ulgaNaZleDlugi(const Row& wpis);
Decimal wartoscZobowiazanIWierzytelnosciZmniejszajacychPodstawe(const Row& wpis);
Decimal wartoscZobowiazanIWierzytelnosciZwiekszajacychPodstawe(const Row& wpis);

/// In a flat-rate firm.
bool ulgaNaZleDlugiWRyczalcie(const Row& wpis);
Decimal wartoscZobowiazanIWierzytelnosciZmniejszajacychPrzychod(const Row& wpis);
Decimal wartoscZobowiazanIWierzytelnosciZwiekszajacychPrzychod(const Row& wpis);

}  // namespace vostrel::FunkcjeKsiegowe
