/*
 * Tells sales from purchases and picks an entry's icon. The VAT register is asked first, and only
 * for a firm that pays VAT; otherwise the booking column decides.
 */
#include "accounting/entry_kinds.hpp"

#include "accounting/book_columns.hpp"
#include "accounting/tax_regime.hpp"
#include "library/vat_register.hpp"
#include "platform/application/firm.hpp"
#include "platform/application/variables.hpp"

namespace vostrel::FunkcjeKsiegowe {

bool dokumentSprzedazowy(const RowView& wpis) {
    if (oFirma().CzyWVATWogole() && RejestrVAT::zWiersza(wpis).czySprzedazy())
        return true;
    const int nKod = wpis.integer("KSIEGA");
    // Under the flat rate any code but 0 means a sale, and no code means a purchase.
    return ryczalt(wpis) ? nKod != 0 : czyKolumnaSprzedazy(nKod);
}

bool dokumentZakupowy(const RowView& wpis) {
    if (oFirma().CzyWVATWogole() && RejestrVAT::zWiersza(wpis).czyTypowyZakupow())
        return true;
    return !ryczalt(wpis) && czyKolumnaZakupow(wpis.integer("KSIEGA"));
}

Value ikona(const RowView& wpis) {
    if (!wpis.empty("KSEF_REF") && wpis.empty("KSEF_TYP"))
        return IkonaKSeF();
    // Reached also with a reference present, when `KSEF_TYP` is filled; an attachment shows only
    // after both e-invoice cases fail.
    if (wpis.trimmed("KSEF_TYP") == "OFF")
        return IkonaKSeFOffline();
    return wpis.logical("ZALACZNIK") ? IkonaZalacznika() : IkonaBrak();
}

}  // namespace vostrel::FunkcjeKsiegowe
