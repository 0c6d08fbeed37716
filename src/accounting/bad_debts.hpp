#pragma once

#include "platform/runtime/row.hpp"

// Bad-debt relief: whether an entry records it, and by how much it then changes what is taxed.
// An amount is never negative; it is 0 for a change in the other direction.
namespace vostrel::FunkcjeKsiegowe {

/// In a firm that keeps the book.
bool ulgaNaZleDlugi(const RowView& wpis);
Decimal wartoscZobowiazanIWierzytelnosciZmniejszajacychPodstawe(const RowView& wpis);
Decimal wartoscZobowiazanIWierzytelnosciZwiekszajacychPodstawe(const RowView& wpis);

/// In a flat-rate firm.
bool ulgaNaZleDlugiWRyczalcie(const RowView& wpis);
Decimal wartoscZobowiazanIWierzytelnosciZmniejszajacychPrzychod(const RowView& wpis);
Decimal wartoscZobowiazanIWierzytelnosciZwiekszajacychPrzychod(const RowView& wpis);

}  // namespace vostrel::FunkcjeKsiegowe
