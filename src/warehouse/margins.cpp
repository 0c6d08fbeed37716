/*
 * Sets a sale price against a purchase price, as margin, amount or mark-up, and colours a cell by
 * the result. A missing sale price and one of 0 are treated alike: both end the calculation before
 * anything is divided by them. kolorCeny builds on marza, so the colour follows the rounded
 * margin.
 */
#include "warehouse/margins.hpp"

#include "library/defaults.hpp"
#include "library/rounding.hpp"
#include "platform/application/firm_settings.hpp"
#include "platform/application/options.hpp"
#include "platform/runtime/colour.hpp"
#include "rates/exchange_rates.hpp"

namespace vostrel::FunkcjeMagazynu {
namespace {

constexpr int kolorStraty = GRAMAKERGBCOLOR({217, 83, 79});
constexpr int ciemnyKolorStraty = GRAMAKERGBCOLOR({142, 38, 29});
constexpr int kolorNiskiejMarzy = GRAMAKERGBCOLOR({240, 173, 78});

bool pusta(const std::optional<Decimal>& nLiczba) {
    return !nLiczba || nLiczba->isZero();
}

}  // namespace

std::optional<Decimal> marza(const RowView& wiersz, const std::optional<Decimal>& nSprzedaz,
                             const std::optional<Decimal>& nZakup) {
    if (pusta(nSprzedaz))
        return std::nullopt;
    // A sale at 100 of goods bought at 80 gives (100 - 80) * 100 / 100 = 20.
    return zaokraglijMarze((*nSprzedaz - lubPole(nZakup, wiersz, "CENA_ZAK")) * 100 / *nSprzedaz);
}

std::optional<Decimal> marzaPLN(const RowView& wiersz, const std::optional<Decimal>& nSprzedaz,
                                const std::optional<Decimal>& nZakup) {
    if (pusta(nSprzedaz))
        return std::nullopt;
    return zaokraglijCene(*nSprzedaz - lubPole(nZakup, wiersz, "CENA_ZAK"));
}

Decimal marzaOdwrotna(const Decimal& nMarza, const Decimal& nZakup) {
    // A margin of 20 on a purchase at 80 gives 80 * 100 / 80 = 100. A margin of 100 would divide
    // by zero.
    return nMarza == 100 ? nZakup : nZakup * 100 / (100 - nMarza);
}

std::optional<Decimal> narzut(const Decimal& nSprzedaz, const Decimal& nZakup) {
    if (nZakup.isZero())
        return std::nullopt;
    // The same 80 and 100 give a mark-up of 20 * 100 / 80 = 25.
    return (nSprzedaz - nZakup) * 100 / nZakup;
}

std::optional<KoloryKomorki> kolorCeny(const RowView& wiersz, std::optional<Decimal> nSprzedaz,
                                       const std::optional<Decimal>& nZakup, KodWaluty cWaluta,
                                       const std::optional<Decimal>& nKurs) {
    const Setting minimalna = oUstawieniaFirmy()["MIN_MARZA"];
    if (oUstawieniaFirmy()["NIE_MIN_M"] || !minimalna.value().isNumber() || pusta(nSprzedaz))
        return std::nullopt;
    // The conversion has to come before the margin is taken. Without a rate, or with a rate of 0,
    // the price is used as it stands.
    if (!pusta(nKurs))
        nSprzedaz = Kursy::przeliczBezZaokraglenia(*nSprzedaz, nKurs, Waluta::lubZWiersza(wiersz, cWaluta));

    // The unguarded value() relies on the early return above for an absent or zero sale price.
    const Decimal nMarza = marza(wiersz, nSprzedaz, nZakup).value();
    // Tested before the minimum, because a loss would also fall below a positive minimum and get
    // the milder colour.
    if (nMarza <= 0)
        return KoloryKomorki{.nTlo = Opcje().darkMode ? ciemnyKolorStraty : kolorStraty};
    if (nMarza < minimalna.number())
        return KoloryKomorki{.nTlo = kolorNiskiejMarzy};
    return std::nullopt;
}

}  // namespace vostrel::FunkcjeMagazynu
