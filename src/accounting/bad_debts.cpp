/*
 * Turns an entry's book value into a signed change of what is taxed, then splits it by sign into
 * an increase and a decrease, of which at most one is not 0. The base and the revenue each have
 * their own test and signed change, and an entry that fails the test changes nothing.
 */
#include "accounting/bad_debts.hpp"

#include "accounting/book_columns.hpp"
#include "accounting/book_value.hpp"
#include "library/transaction_type.hpp"
#include "platform/application/firm.hpp"

namespace vostrel::FunkcjeKsiegowe {
namespace {

Decimal zmianaPodstawy(const RowView& wpis) {
    if (!ulgaNaZleDlugi(wpis))
        return 0;
    // Any code but 7 and 8 turns the sign: a value of 100 under code 10 is -100, so the decrease
    // is 100 and the increase 0.
    return KodKolumny::czyPrzychodu(wpis.integer("KSIEGA")) ? wartoscKsiegowa(wpis) : -wartoscKsiegowa(wpis);
}

Decimal zmianaPrzychodu(const RowView& wpis) {
    return ulgaNaZleDlugiWRyczalcie(wpis) ? wartoscKsiegowa(wpis) : 0;
}

Decimal jesliDodatnia(const Decimal& nKwota) {
    return nKwota > 0 ? nKwota : 0.00_dec;
}

}  // namespace

bool ulgaNaZleDlugi(const RowView& wpis) {
    return oFirma().pkpir && !wpis.empty("KSIEGA") &&
           (wpis.logical("ZLY_DLUG") || TypTransakcji::zWiersza(wpis).zlyDlug());
}

Decimal wartoscZobowiazanIWierzytelnosciZmniejszajacychPodstawe(const RowView& wpis) {
    return jesliDodatnia(-zmianaPodstawy(wpis));
}

Decimal wartoscZobowiazanIWierzytelnosciZwiekszajacychPodstawe(const RowView& wpis) {
    return jesliDodatnia(zmianaPodstawy(wpis));
}

bool ulgaNaZleDlugiWRyczalcie(const RowView& wpis) {
    // Here the flag alone decides; the transaction type is not asked.
    return oFirma().ryczalt && !wpis.empty("KSIEGA") && wpis.logical("ZLY_DLUG");
}

Decimal wartoscZobowiazanIWierzytelnosciZmniejszajacychPrzychod(const RowView& wpis) {
    return jesliDodatnia(-zmianaPrzychodu(wpis));
}

Decimal wartoscZobowiazanIWierzytelnosciZwiekszajacychPrzychod(const RowView& wpis) {
    return jesliDodatnia(zmianaPrzychodu(wpis));
}

}  // namespace vostrel::FunkcjeKsiegowe
