#pragma once

#include "platform/runtime/row.hpp"

namespace vostrel::Towar {

/// Each sends the online catalogue the free stock of a row of goods, or its gross price of level 1 or 2,
/// if both the firm and the goods ask for that.
void synchronizujStan(const RowView& towar);
void synchronizujCene(const RowView& towar);
void synchronizujCene2(const RowView& towar);

}  // namespace vostrel::Towar
