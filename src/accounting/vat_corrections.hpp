#pragma once

// The current entry needs a correction for the period of its delivery when it is entered in another VAT period.
namespace vostrel::FunkcjeKsiegowe {

/// Whether it does when VAT is settled by months, and the year and month to correct.
bool korektaVIIDO();
int korektaVIIDOrok();
int korektaVIIDOmiesiac();

/// The same by quarters.
bool korektaVIUDO();
int korektaVIUDOrok();
int korektaVIUDOkwartal();

}  // namespace vostrel::FunkcjeKsiegowe
