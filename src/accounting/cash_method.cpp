#include "accounting/cash_method.hpp"

#include "platform/application/firm.hpp"
#include "platform/runtime/work_areas.hpp"

namespace vostrel::FunkcjeKsiegowe {

Value MetodaKasowa(std::optional<Date> dData) {
    if (!dData || dData->empty())
        return currentRow().value("FAKTURA_MP");
    return oFirma().CzyWVAT() && oFirma().czyMetodaKasowa(dData->month());
}

bool MetodaKasowaNaPodstawieRozrachunkow(std::optional<Date> dData) {
    return dData && oFirma().czyMetodaKasowaNaPodstawieRozrachunkow(dData->month());
}

bool MoznaZastosowacKasowyPIT() {
    // The method is for dealings between businesses that are not related.
    const Row wpis = currentRow();
    return !wpis.logical("TP") && !wpis.empty("NIP") && wpis.optionalLogical("KAS_PIT");
}

}  // namespace vostrel::FunkcjeKsiegowe
