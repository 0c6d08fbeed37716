#pragma once

#include "platform/runtime/row.hpp"

// An entry needs a correction for the period of its delivery when it is entered in another VAT period.
namespace vostrel::FunkcjeKsiegowe {

/// Whether it does when VAT is settled by months, and the year and month to correct.
bool korektaVIIDO(const Row& wpis);
int korektaVIIDOrok(const Row& wpis);
int korektaVIIDOmiesiac(const Row& wpis);

/// The same by quarters.
bool korektaVIUDO(const Row& wpis);
int korektaVIUDOrok(const Row& wpis);
int korektaVIUDOkwartal(const Row& wpis);

}  // namespace vostrel::FunkcjeKsiegowe
