#pragma once

#include <optional>
#include <tuple>

#include "fixedassets/monthly_write_off.hpp"

namespace vostrel {

struct Przeliczenie {
    Decimal nOdpis;      ///< with what corrections changed in it
    Decimal nUmorzenie;  ///< accumulated before this write-off
    RodzajAmortyzacji rodzaj;
    /// The year's de minimis write-offs with this one, to pass on to the next asset.
    /// For any other asset, whatever was passed in.
    Value xSumaDeMinimis;
    bool lZawieszona;

    static constexpr std::tuple asArray{&Przeliczenie::nOdpis, &Przeliczenie::nUmorzenie, &Przeliczenie::rodzaj,
                                        &Przeliczenie::xSumaDeMinimis, &Przeliczenie::lZawieszona};
};

namespace FunkcjeAmortyzacji {

/// An asset's write-off for a month, by default the current one. A quarterly or yearly write-off falls
/// in its period's last month, unless `lWgCzestotliwosci` is false.
///
/// With `lZapisz`, which only a month of the current year allows, it settles the asset's documents and brings its
/// record up to date; a month that stores nothing leaves the documents unsettled. `nPozostala` stands in for the
/// record's net value. A de minimis sum that is no number is counted anew, through the whole register.
Przeliczenie przelicz(const RowView& srodek, std::optional<int> nRok, std::optional<int> nMiesiac,
                      std::optional<bool> lZapisz, const std::optional<Decimal>& nPozostala = {},
                      const Value& xSumaDeMinimis = {}, std::optional<bool> lWgCzestotliwosci = {});

}  // namespace FunkcjeAmortyzacji
}  // namespace vostrel
