/*
 * Picks one icon by testing the header's fields in order of rank, so a filled KSEF_REF hides the
 * offline type, and that hides ZALACZNIK.
 */
#include "warehouse/list_icon.hpp"

#include "platform/application/variables.hpp"
#include "warehouse/e_invoicing.hpp"

namespace vostrel::FunkcjeMagazynu {

Value ikona(const RowView& naglowek) {
    if (!naglowek.empty("KSEF_REF"))
        return IkonaKSeF();
    if (naglowek.trimmed("KSEF_TYP") == FunkcjeKSeF::typOffline)
        return IkonaKSeFOffline();
    return naglowek.logical("ZALACZNIK") ? IkonaZalacznika() : IkonaBrak();
}

}  // namespace vostrel::FunkcjeMagazynu
