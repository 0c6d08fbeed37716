#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/runtime/row.hpp"

// What an asset is worth. Its documents count from the year of its purchase to the current year; without a
// date of purchase, from 2000. An asset without an inventory number is worth 0.
namespace vostrel::FunkcjeAmortyzacji {

/// The initial value as improvements and corrections changed it; never below 0.
Decimal WartoscPoczatkowaPelna(std::optional<std::string_view> cNrInwen, const Decimal& nWartosc,
                               std::optional<Date> dZakup);
/// The same, of each year's documents up to the first that no stored write-off has settled.
Decimal WartoscPoczatkowaRozliczona(std::optional<std::string_view> cNrInwen, const Decimal& nWartosc,
                                    std::optional<Date> dZakup);
/// The full initial value less what was liquidated.
Decimal WartoscPoczatkowa(std::optional<std::string_view> cNrInwen, const Decimal& nWartosc,
                          std::optional<Date> dZakup);

/// The net value: the initial value of the like name less the accumulated depreciation; never below 0.
Decimal WartoscInwentarzowaRozliczona(std::optional<std::string_view> cNrInwen, const Decimal& nWartosc,
                                      const Decimal& nUmorzenie, std::optional<Date> dZakup);
Decimal WartoscInwentarzowa(std::optional<std::string_view> cNrInwen, const Decimal& nWartosc,
                            const Decimal& nUmorzenie, std::optional<Date> dZakup);

/// `WartoscInwentarzowa` of a row of the register.
Decimal wartoscInwentarzowaWiersza(const RowView& srodek);

/// The net value in the snapshot of a month code; none when there is no snapshot, or the asset is not in it.
std::optional<Decimal> WartoscInwentarzowaSrodkaTrwalego(std::string_view cNrInwen, std::string_view cMiesiac);

}  // namespace vostrel::FunkcjeAmortyzacji
