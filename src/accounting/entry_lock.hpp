#pragma once

#include "platform/runtime/row.hpp"

namespace vostrel {

/// Locks an entry that is to be moved or deleted, and reads it anew. A deleted record stays readable and lockable,
/// so this is false when the entry is gone by now; its work area then stands at the end.
Lock zablokujIstniejacy(const RowView& wpis);

}  // namespace vostrel
