#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "warehouse/line_rates.hpp"

// A unit price between net and gross, and between currencies. Rounding is to the decimals of unit prices.
namespace vostrel::FunkcjeMagazynu {

/// The price less its VAT, and with it. Only the VAT is rounded.
Decimal cenaNetto(const Decimal& nBrutto, int nKlucz, const Transakcja& transakcja = {});
Decimal cenaBrutto(const Decimal& nNetto, int nKlucz, const Transakcja& transakcja = {});

/// Rounds the whole price, so on a tie it differs from `cenaNetto`. Equal flags leave the price as it is.
/// A left-out key has no VAT, and a left-out date is today.
Decimal konwertujCeneNettoBrutto(const Decimal& nCena, bool lZBrutto, bool lNaBrutto, std::optional<int> nKlucz,
                                 std::optional<Date> dData);

/// Left out, the national currency and no rate.
struct WalutaIKurs {
    std::optional<std::string> cWaluta;
    std::optional<Decimal> nKurs;

    static constexpr std::tuple asArguments{&WalutaIKurs::cWaluta, &WalutaIKurs::nKurs};
};

/// By way of złoty. The price stays as it is when a foreign currency comes without its rate: none is looked up.
Decimal konwertujCene(const std::optional<Decimal>& nCena, const WalutaIKurs& zrodlo, const WalutaIKurs& cel);

}  // namespace vostrel::FunkcjeMagazynu
