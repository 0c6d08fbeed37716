#pragma once

#include "platform/runtime/row.hpp"

// What kind of document an entry is.
namespace vostrel::FunkcjeKsiegowe {

/// By its VAT register, in a firm that pays VAT, or by where it is booked. An entry may be both, or neither.
bool dokumentSprzedazowy(const RowView& wpis);
bool dokumentZakupowy(const RowView& wpis);

/// The host's icon for the entry's row: an e-invoice, one issued offline, an attachment, or none.
Value ikona(const RowView& wpis);

}  // namespace vostrel::FunkcjeKsiegowe
