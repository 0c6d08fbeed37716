#pragma once

// The current entry touches a period by its booking date and, in a VAT register, by its two VAT months.
// The date that decides is traced.
namespace vostrel::FunkcjeKsiegowe {

/// Whether it touches the days up to `ZAMK_DATA`, that one included.
bool dotyczyOkresuZamknietego();

/// Whether it touches a month of the accounting year in which the firm's activity is suspended.
bool dotyczyOkresuZawieszonego();

}  // namespace vostrel::FunkcjeKsiegowe
