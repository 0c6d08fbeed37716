#include "accounting/entry_kinds.hpp"

#include "accounting/book_columns.hpp"
#include "accounting/tax_regime.hpp"
#include "library/vat_register.hpp"
#include "platform/application/firm.hpp"
#include "platform/application/variables.hpp"

namespace vostrel::FunkcjeKsiegowe {

bool dokumentSprzedazowy() {
    if (oFirma().CzyWVATWogole() && RejestrVAT::zWiersza(currentRow()).czySprzedazy())
        return true;
    const int nKod = currentRow().integer("KSIEGA");
    return ryczalt() ? nKod != 0 : czyKolumnaSprzedazy(nKod);
}

bool dokumentZakupowy() {
    if (oFirma().CzyWVATWogole() && RejestrVAT::zWiersza(currentRow()).czyTypowyZakupow())
        return true;
    return !ryczalt() && czyKolumnaZakupow(currentRow().integer("KSIEGA"));
}

Value ikona() {
    const Row wpis = currentRow();
    if (!wpis.empty("KSEF_REF") && wpis.empty("KSEF_TYP"))
        return IkonaKSeF();
    if (wpis.trimmed("KSEF_TYP") == "OFF")
        return IkonaKSeFOffline();
    return wpis.logical("ZALACZNIK") ? IkonaZalacznika() : IkonaBrak();
}

}  // namespace vostrel::FunkcjeKsiegowe
