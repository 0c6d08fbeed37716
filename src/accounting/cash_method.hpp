#pragma once

#include <optional>

#include "platform/runtime/row.hpp"

namespace vostrel::FunkcjeKsiegowe {

/// Whether the firm settles VAT by the cash method in the month of a date. Without a date, the entry's own
/// mark `FAKTURA_MP` as it is stored.
Value MetodaKasowa(const RowView& wpis, std::optional<Date> dData);

/// Whether the cash method that goes by the settlements is on in the month of a date.
bool MetodaKasowaNaPodstawieRozrachunkow(std::optional<Date> dData);

/// Whether the cash method of income tax may be applied to an entry.
bool MoznaZastosowacKasowyPIT(const RowView& wpis);

}  // namespace vostrel::FunkcjeKsiegowe
