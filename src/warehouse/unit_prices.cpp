/*
 * Converts a unit price between net and gross by the rate of a VAT key, and between two currencies
 * by rates that the caller supplies. The currency conversion goes through złoty in two steps, each
 * of which is skipped when its side is not foreign.
 */
#include "warehouse/unit_prices.hpp"

#include "library/rounding.hpp"
#include "platform/runtime/text.hpp"
#include "rates/exchange_rates.hpp"

namespace vostrel::FunkcjeMagazynu {
namespace {

bool obca(const WalutaIKurs& waluta) {
    return Waluta::obca(waluta.cWaluta.value_or(""));
}

// A rate of zero counts as missing, just like one left out.
bool brakKursu(const WalutaIKurs& waluta) {
    return obca(waluta) && waluta.nKurs.value_or(0).isZero();
}

}  // namespace

Decimal cenaNetto(const Decimal& nBrutto, int nKlucz, const Transakcja& transakcja) {
    const Decimal nProcent = stawkaVATwartosc(nKlucz, transakcja);
    // A gross price holds 100 + rate parts, of which the rate is VAT: 123 at 23% holds 123 * 23 /
    // 123 = 23, so the net is 100.
    return nBrutto - zaokraglijCene(nBrutto * nProcent / (100 + nProcent));
}

Decimal cenaBrutto(const Decimal& nNetto, int nKlucz, const Transakcja& transakcja) {
    return nNetto + zaokraglijCene(nNetto * stawkaVATwartosc(nKlucz, transakcja) / 100);
}

Decimal konwertujCeneNettoBrutto(const Decimal& nCena, bool lZBrutto, bool lNaBrutto, std::optional<int> nKlucz,
                                 std::optional<Date> dData) {
    if (lZBrutto == lNaBrutto)
        return nCena;
    const Decimal nProcentBrutto = 100 + (nKlucz ? stawkaVATwartosc(*nKlucz, {dData}) : 0);
    return zaokraglijCene(lNaBrutto ? nCena * nProcentBrutto / 100 : nCena * 100 / nProcentBrutto);
}

Decimal konwertujCene(const std::optional<Decimal>& nCena, const WalutaIKurs& zrodlo, const WalutaIKurs& cel) {
    Decimal nWynik = nCena.value_or(0.0_dec);
    // Both rates are checked before either step, so a price is never left halfway in złoty. Equal
    // currencies return early, which spares the price the rounding of a trip there and back.
    if (brakKursu(zrodlo) || brakKursu(cel) || trim(zrodlo.cWaluta.value_or("")) == trim(cel.cWaluta.value_or("")))
        return nWynik;
    if (obca(zrodlo))
        nWynik = Kursy::przeliczCene(nWynik, zrodlo.nKurs, *zrodlo.cWaluta);
    if (obca(cel))
        nWynik = Kursy::przeliczOdwrotnieCene(nWynik, cel.nKurs, *cel.cWaluta);
    return nWynik;
}

}  // namespace vostrel::FunkcjeMagazynu
