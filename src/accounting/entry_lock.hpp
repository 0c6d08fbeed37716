#pragma once

#include "platform/runtime/row.hpp"

namespace vostrel {

/// Locks an entry that is to be moved or deleted, and reads it anew. A deleted record stays readable and lockable,
/// so this is false when the entry is gone by now; its work area then stands at the end.
Lock zablokujIstniejacy(const RowView& wpis);

/// The two halves of `zablokujIstniejacy`, for what must begin between them: the lock (none where the area stands at
/// the end), and whether the entry, read anew under it, is still there.
Lock zablokujWpis(const RowView& wpis);
bool istniejePodBlokada(const RowView& wpis, const Lock& blokada);

}  // namespace vostrel
