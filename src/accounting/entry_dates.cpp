#include "accounting/entry_dates.hpp"

#include "accounting/vat_classification.hpp"
#include "platform/application/firm.hpp"

namespace vostrel::FunkcjeKsiegowe {
namespace {

std::optional<Date> wypelniona(std::string_view cPole) {
    const Date dData = currentRow().date(cPole);
    return dData.empty() ? std::nullopt : std::optional(dData);
}

std::optional<Date> dataSprzedazyWybranaPrzezFirme(std::optional<bool> lZawsze) {
    constexpr int nZdarzenia = 1;
    if (!lZawsze.value_or(false) && !uwzgledniajWEwidencjiVATSprzedazy())
        return std::nullopt;
    return oFirma().dataSprzedazy == nZdarzenia ? dataZdarzeniaGospodarczego() : dataSprzedazy();
}

}  // namespace

Date dataZdarzeniaGospodarczego(const ZrodloRoku& oEnumerator) {
    const std::optional<Date> dZdarzenia = wypelniona("DATA_ZDAR");
    return dZdarzenia ? *dZdarzenia : dataZPolKsiegowania(oEnumerator);
}

Date dataUzyskaniaPrzychodu(const ZrodloRoku& oEnumerator) {
    constexpr int nZdarzenia = 0;
    constexpr int nKsiegowania = 2;
    switch (oFirma().dataUzyskaniaPrzychodu) {
        case nZdarzenia: return dataZdarzeniaGospodarczego(oEnumerator);
        case nKsiegowania: return dataKsiegowania(oEnumerator);
        default: return currentRow().date("DATA");
    }
}

Date dataSprzedazy() {
    for (const char* cPole : {"DATA_SPRZ", "DATA_DOST"})
        if (const std::optional<Date> dData = wypelniona(cPole))
            return *dData;
    return dataOtrzymania();
}

std::optional<Date> dataSprzedazyDlaEwidencjiSprzedazyVAT(std::optional<bool> lZawsze) {
    const std::optional<Date> dSprzedazy = wypelniona("DATA_SPRZ");
    return dSprzedazy ? dSprzedazy : dataSprzedazyWybranaPrzezFirme(lZawsze);
}

std::string dataSprzedazyDlaIndeksowania(std::optional<bool> lZawsze) {
    const std::optional<Date> dSprzedazy = dataSprzedazyWybranaPrzezFirme(lZawsze);
    return dSprzedazy ? dSprzedazy->toDigits() : "99999999";
}

Date dataOtrzymania() {
    return currentRow().date("DATA_OTRZ");
}

std::optional<Date> dataOtrzymaniaDlaEwidencjiSprzedazyVAT() {
    return wypelniona("DATA_OTRZ");
}

Date dataObowiazkuPodatkowego() {
    return uwzgledniajWEwidencjiVATSprzedazy() ? wypelniona("DATA_DOST").value_or(dataOtrzymania()) : dataOtrzymania();
}

}  // namespace vostrel::FunkcjeKsiegowe
