#pragma once

#include <optional>
#include <string>

#include "accounting/booking_period.hpp"

// The dates of an entry.
namespace vostrel::FunkcjeKsiegowe {

/// `DATA_ZDAR`, else the day that the booking fields give.
Date dataZdarzeniaGospodarczego(const RowView& wpis, const ZrodloRoku& oEnumerator = {});
/// The date of the event, of the document or of booking, as the firm has chosen.
Date dataUzyskaniaPrzychodu(const RowView& wpis, const ZrodloRoku& oEnumerator = {});

/// The date of sale, else of delivery, else of receipt.
Date dataSprzedazy(const RowView& wpis);
/// `DATA_SPRZ`, else the date that the firm has chosen to stand for it; that one only for an entry of the VAT
/// sales register, unless `lZawsze`.
std::optional<Date> dataSprzedazyDlaEwidencjiSprzedazyVAT(const RowView& wpis, std::optional<bool> lZawsze);
/// The chosen date as a sort key. An entry outside the register comes last, unless `lZawsze`.
std::string dataSprzedazyDlaIndeksowania(const RowView& wpis, std::optional<bool> lZawsze);

/// The date of receipt, which is that of arrival too.
Date dataOtrzymania(const RowView& wpis);
/// None when it is empty.
std::optional<Date> dataOtrzymaniaDlaEwidencjiSprzedazyVAT(const RowView& wpis);

/// The date of delivery for an entry of the VAT sales register that has one, else that of receipt.
Date dataObowiazkuPodatkowego(const RowView& wpis);

}  // namespace vostrel::FunkcjeKsiegowe
