#pragma once

#include "platform/runtime/row.hpp"

namespace vostrel::FunkcjeMagazynu {

/// The icon of a header in the host's document list: e-invoice, offline e-invoice or attachment, each before the
/// next, or the one that stands for none.
Value ikona(const RowView& naglowek);

}  // namespace vostrel::FunkcjeMagazynu
