#pragma once

#include "platform/runtime/value.hpp"

// What kind of document the current entry is.
namespace vostrel::FunkcjeKsiegowe {

/// By its VAT register, in a firm that pays VAT, or by where it is booked. An entry may be both, or neither.
bool dokumentSprzedazowy();
bool dokumentZakupowy();

/// The host's icon for the entry's row: an e-invoice, one issued offline, an attachment, or none.
Value ikona();

}  // namespace vostrel::FunkcjeKsiegowe
