#pragma once

#include <optional>

#include "platform/runtime/value.hpp"

namespace vostrel::FunkcjeKsiegowe {

/// Whether the firm settles VAT by the cash method in the month of a date. Without a date, the current row's own
/// mark `FAKTURA_MP` as it is stored.
Value MetodaKasowa(std::optional<Date> dData);

/// Whether the cash method that goes by the settlements is on in the month of a date.
bool MetodaKasowaNaPodstawieRozrachunkow(std::optional<Date> dData);

/// Whether the cash method of income tax may be applied to the current entry.
bool MoznaZastosowacKasowyPIT();

}  // namespace vostrel::FunkcjeKsiegowe
