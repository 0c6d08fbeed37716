/*
 * Works out the dates that tax registers need from an entry's date fields, falling back from one
 * field to the next and in places to the booking date. The firm's settings choose which date
 * counts as that of sale or of revenue. The variants for the VAT sales register answer with an
 * optional, so that a caller can tell that there is no date to show.
 */
#include "accounting/entry_dates.hpp"

#include "accounting/vat_classification.hpp"
#include "platform/application/firm.hpp"

namespace vostrel::FunkcjeKsiegowe {
namespace {

std::optional<Date> wypelniona(const RowView& wpis, std::string_view cPole) {
    const Date dData = wpis.date(cPole);
    return dData.empty() ? std::nullopt : std::optional(dData);
}

// Nothing for an entry outside the VAT sales register unless `lZawsze` is true. A result that is
// present may still hold an empty date, as `dataSprzedazy` can end at a blank `DATA_OTRZ`.
std::optional<Date> dataSprzedazyWybranaPrzezFirme(const RowView& wpis, std::optional<bool> lZawsze) {
    constexpr int nZdarzenia = 1;
    if (!lZawsze.value_or(false) && !uwzgledniajWEwidencjiVATSprzedazy(wpis))
        return std::nullopt;
    return oFirma().dataSprzedazy == nZdarzenia ? dataZdarzeniaGospodarczego(wpis) : dataSprzedazy(wpis);
}

}  // namespace

Date dataZdarzeniaGospodarczego(const RowView& wpis, const ZrodloRoku& oEnumerator) {
    const std::optional<Date> dZdarzenia = wypelniona(wpis, "DATA_ZDAR");
    return dZdarzenia ? *dZdarzenia : dataZPolKsiegowania(wpis, oEnumerator);
}

Date dataUzyskaniaPrzychodu(const RowView& wpis, const ZrodloRoku& oEnumerator) {
    constexpr int nZdarzenia = 0;
    constexpr int nKsiegowania = 2;
    switch (oFirma().dataUzyskaniaPrzychodu) {
        case nZdarzenia: return dataZdarzeniaGospodarczego(wpis, oEnumerator);
        case nKsiegowania: return dataKsiegowania(wpis, oEnumerator);
        // Any setting other than 0 and 2 means the document's date.
        default: return wpis.date("DATA");
    }
}

// Takes the first filled of `DATA_SPRZ`, `DATA_DOST` and `DATA_OTRZ`; empty when all three are.
Date dataSprzedazy(const RowView& wpis) {
    for (const char* cPole : {"DATA_SPRZ", "DATA_DOST"})
        if (const std::optional<Date> dData = wypelniona(wpis, cPole))
            return *dData;
    return dataOtrzymania(wpis);
}

// A filled `DATA_SPRZ` wins over the firm's choice and is given even for an entry outside the
// sales register.
std::optional<Date> dataSprzedazyDlaEwidencjiSprzedazyVAT(const RowView& wpis, std::optional<bool> lZawsze) {
    const std::optional<Date> dSprzedazy = wypelniona(wpis, "DATA_SPRZ");
    return dSprzedazy ? dSprzedazy : dataSprzedazyWybranaPrzezFirme(wpis, lZawsze);
}

std::string dataSprzedazyDlaIndeksowania(const RowView& wpis, std::optional<bool> lZawsze) {
    const std::optional<Date> dSprzedazy = dataSprzedazyWybranaPrzezFirme(wpis, lZawsze);
    // Eight nines sort after the digits of real dates, which puts entries without a sale date at
    // the end of an index.
    return dSprzedazy ? dSprzedazy->toDigits() : "99999999";
}

Date dataOtrzymania(const RowView& wpis) {
    return wpis.date("DATA_OTRZ");
}

std::optional<Date> dataOtrzymaniaDlaEwidencjiSprzedazyVAT(const RowView& wpis) {
    return wypelniona(wpis, "DATA_OTRZ");
}

// The delivery date `DATA_DOST` counts only for entries in the VAT sales register; the rest go by
// the date of receipt even when it is filled.
Date dataObowiazkuPodatkowego(const RowView& wpis) {
    return uwzgledniajWEwidencjiVATSprzedazy(wpis) ? wypelniona(wpis, "DATA_DOST").value_or(dataOtrzymania(wpis))
                                                   : dataOtrzymania(wpis);
}

}  // namespace vostrel::FunkcjeKsiegowe
