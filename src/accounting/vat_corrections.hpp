#pragma once

#include "platform/runtime/row.hpp"

// An entry needs a correction for the period of its delivery when it is entered in another VAT period.
namespace vostrel::FunkcjeKsiegowe {

/// Whether it does when VAT is settled by months, and the year and month to correct.
bool korektaVIIDO(const RowView& wpis);
int korektaVIIDOrok(const RowView& wpis);
int korektaVIIDOmiesiac(const RowView& wpis);

/// The same by quarters.
bool korektaVIUDO(const RowView& wpis);
int korektaVIUDOrok(const RowView& wpis);
int korektaVIUDOkwartal(const RowView& wpis);

}  // namespace vostrel::FunkcjeKsiegowe
