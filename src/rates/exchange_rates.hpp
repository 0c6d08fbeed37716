#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "rates/currency.hpp"

namespace vostrel {

/// Exchange rates. A rate is the value in złoty of one quoting unit of a currency.
class Kursy {
public:
    /// From a currency to złoty: exactly, to grosze, and to the decimals of unit prices.
    /// An amount in the national currency stays, whatever the rate.
    static Decimal przeliczBezZaokraglenia(const Decimal& nKwota, const std::optional<Decimal>& nKurs,
                                           KodWaluty cWaluta);
    static Decimal przelicz(const Decimal& nKwota, const std::optional<Decimal>& nKurs, KodWaluty cWaluta);
    static Decimal przeliczCene(const Decimal& nCena, const std::optional<Decimal>& nKurs, KodWaluty cWaluta);

    /// The same from złoty to a currency. Without a rate the amount stays, whatever the currency.
    static Decimal przeliczOdwrotnieBezZaokraglenia(const Decimal& nKwota, const std::optional<Decimal>& nKurs,
                                                    KodWaluty cWaluta);
    static Decimal przeliczOdwrotnie(const Decimal& nKwota, const std::optional<Decimal>& nKurs, KodWaluty cWaluta);
    static Decimal przeliczOdwrotnieCene(const Decimal& nCena, const std::optional<Decimal>& nKurs, KodWaluty cWaluta);

    /// The note that says which rate a document was converted with, and from which table if there is one.
    static std::string zastosowanoKurs(const Decimal& nKurs, std::string_view cWaluta,
                                       std::optional<std::string_view> cTabela, std::optional<Date> dTabela);
};

}  // namespace vostrel
