/*
 * Decides for a single entry whether the flat rate applies. Private rental settles it first,
 * whatever the firm's own setting; otherwise the firm must be flat-rate and the entry not posted
 * after a return to the book.
 */
#include "accounting/tax_regime.hpp"

#include "accounting/booking_period.hpp"
#include "accounting/ledger_accounts.hpp"
#include "platform/application/firm.hpp"
#include "platform/morwal/data_folders.hpp"

namespace vostrel::FunkcjeKsiegowe {
namespace {

bool zaksiegowanyPoPowrocieNaPKPiR(const RowView& wpis) {
    // A row without these columns counts as posted before the return, so the firm's setting holds
    // for it.
    if (!oFirma().powrotNaPkpir || !wpis.has("MIES_KS") || !wpis.has("DZIEN"))
        return false;
    const Date dKsiegowania = dataKsiegowania(wpis);
    // Only the rest of that year counts: 30 June 2022 gives false, 1 July 2022 true, 1 January
    // 2023 false again.
    return dKsiegowania.year() == DataPowrotuNaPKPiR().year() && dKsiegowania >= DataPowrotuNaPKPiR();
}

}  // namespace

bool ewidencjaPrzychoduNaPotrzebyNajmuPrywatnego(const RowView& wpis) {
    constexpr int nNajemPrywatny = 1;
    constexpr int nOdRoku = 2023;
    return oFirma().ewidencjaPrzychoduNaPotrzebyNajmuPrywatnego && wpis.number("NAJEM_TYP") == nNajemPrywatny &&
           RokKsiegowy() >= nOdRoku && KontoKsiegowe::najemPrywatny(wpis.integer("KONTO"));
}

bool ryczalt(const RowView& wpis) {
    return ewidencjaPrzychoduNaPotrzebyNajmuPrywatnego(wpis) ||
           (oFirma().ryczalt && !zaksiegowanyPoPowrocieNaPKPiR(wpis));
}

}  // namespace vostrel::FunkcjeKsiegowe
