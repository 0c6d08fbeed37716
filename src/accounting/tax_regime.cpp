#include "accounting/tax_regime.hpp"

#include "accounting/booking_period.hpp"
#include "accounting/ledger_accounts.hpp"
#include "platform/application/firm.hpp"
#include "platform/morwal/data_folders.hpp"
#include "platform/runtime/work_areas.hpp"

namespace vostrel::FunkcjeKsiegowe {
namespace {

bool zaksiegowanyPoPowrocieNaPKPiR() {
    const Row wpis = currentRow();
    if (!oFirma().powrotNaPkpir || !wpis.has("MIES_KS") || !wpis.has("DZIEN"))
        return false;
    const Date dKsiegowania = dataKsiegowania(wpis);
    return dKsiegowania.year() == DataPowrotuNaPKPiR().year() && dKsiegowania >= DataPowrotuNaPKPiR();
}

}  // namespace

bool ewidencjaPrzychoduNaPotrzebyNajmuPrywatnego() {
    constexpr int nNajemPrywatny = 1;
    constexpr int nOdRoku = 2023;
    return oFirma().ewidencjaPrzychoduNaPotrzebyNajmuPrywatnego && currentRow().number("NAJEM_TYP") == nNajemPrywatny &&
           RokKsiegowy() >= nOdRoku && KontoKsiegowe::najemPrywatny();
}

bool ryczalt() {
    return ewidencjaPrzychoduNaPotrzebyNajmuPrywatnego() || (oFirma().ryczalt && !zaksiegowanyPoPowrocieNaPKPiR());
}

}  // namespace vostrel::FunkcjeKsiegowe
