/*
 * Answers from the firm's settings for a month and from the entry's own marks whether a cash
 * method applies.
 */
#include "accounting/cash_method.hpp"

#include "platform/application/firm.hpp"

namespace vostrel::FunkcjeKsiegowe {

Value MetodaKasowa(const RowView& wpis, std::optional<Date> dData) {
    if (!dData || dData->empty())
        return wpis.value("FAKTURA_MP");
    // Only the month is handed to the firm, so the year of `dData` plays no part in this choice.
    return oFirma().CzyWVAT() && oFirma().czyMetodaKasowa(dData->month());
}

// No date gives false, as there is no month to ask about.
bool MetodaKasowaNaPodstawieRozrachunkow(std::optional<Date> dData) {
    return dData && oFirma().czyMetodaKasowaNaPodstawieRozrachunkow(dData->month());
}

bool MoznaZastosowacKasowyPIT(const RowView& wpis) {
    // The method is for dealings between businesses that are not related.
    return !wpis.logical("TP") && !wpis.empty("NIP") && wpis.optionalLogical("KAS_PIT");
}

}  // namespace vostrel::FunkcjeKsiegowe
