/*
 * Finds a bank account's row in `KONTAB` by its number and answers the currency kept there.
 */
#include "settlements/account_currency.hpp"

#include "platform/morwal/queries.hpp"

namespace vostrel::FunkcjeRozliczenia {

std::string walutaKonta(std::string_view cKonto) {
    const Query konto = XQL("FROM KONTAB WHERE KONTO={1}", cKonto);
    return konto ? konto->text("WALUTA") : "";
}

}  // namespace vostrel::FunkcjeRozliczenia
