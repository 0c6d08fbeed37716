#pragma once

#include "platform/runtime/row.hpp"

// An entry touches a period by its booking date and, in a VAT register, by its two VAT months.
// The date that decides is traced.
namespace vostrel::FunkcjeKsiegowe {

/// Whether it touches the days up to `ZAMK_DATA`, that one included.
bool dotyczyOkresuZamknietego(const RowView& wpis);

/// Whether it touches a month of the accounting year in which the firm's activity is suspended.
bool dotyczyOkresuZawieszonego(const RowView& wpis);

}  // namespace vostrel::FunkcjeKsiegowe
