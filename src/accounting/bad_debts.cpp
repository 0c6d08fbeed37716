#include "accounting/bad_debts.hpp"

#include "accounting/book_columns.hpp"
#include "accounting/book_value.hpp"
#include "library/transaction_type.hpp"
#include "platform/application/firm.hpp"

namespace vostrel::FunkcjeKsiegowe {
namespace {

Decimal zmianaPodstawy() {
    if (!ulgaNaZleDlugi())
        return 0;
    return KodKolumny::czyPrzychodu(currentRow().integer("KSIEGA")) ? wartoscKsiegowa() : -wartoscKsiegowa();
}

Decimal zmianaPrzychodu() {
    return ulgaNaZleDlugiWRyczalcie() ? wartoscKsiegowa() : 0;
}

Decimal jesliDodatnia(const Decimal& nKwota) {
    return nKwota > 0 ? nKwota : 0.00_dec;
}

}  // namespace

bool ulgaNaZleDlugi() {
    const Row wpis = currentRow();
    return oFirma().pkpir && !wpis.empty("KSIEGA") &&
           (wpis.logical("ZLY_DLUG") || TypTransakcji::zWiersza(wpis).zlyDlug());
}

Decimal wartoscZobowiazanIWierzytelnosciZmniejszajacychPodstawe() {
    return jesliDodatnia(-zmianaPodstawy());
}

Decimal wartoscZobowiazanIWierzytelnosciZwiekszajacychPodstawe() {
    return jesliDodatnia(zmianaPodstawy());
}

bool ulgaNaZleDlugiWRyczalcie() {
    const Row wpis = currentRow();
    return oFirma().ryczalt && !wpis.empty("KSIEGA") && wpis.logical("ZLY_DLUG");
}

Decimal wartoscZobowiazanIWierzytelnosciZmniejszajacychPrzychod() {
    return jesliDodatnia(-zmianaPrzychodu());
}

Decimal wartoscZobowiazanIWierzytelnosciZwiekszajacychPrzychod() {
    return jesliDodatnia(zmianaPrzychodu());
}

}  // namespace vostrel::FunkcjeKsiegowe
