#pragma once

#include <optional>
#include <string_view>

#include "platform/runtime/decimal.hpp"

// The write-offs that the application has stored. A left-out year is the current one. With `lKUP`, false when
// left out, only the share that is a tax-deductible cost counts.
namespace vostrel::FunkcjeAmortyzacji {

Decimal WartoscOdpisowAmortyzacyjnychWRoku(std::string_view cNrInwen, std::optional<int> nRok,
                                           std::optional<bool> lKUP = {});

/// From the year in which the asset was taken into use, with the depreciation that its opening balance brought in.
Decimal WartoscOdpisowAmortyzacyjnychDoRokuWlacznie(std::string_view cNrInwen, std::optional<int> nRok,
                                                    std::optional<bool> lKUP);

/// The current year's latest month with a write-off; 0 when it has none.
int OstatniMiesiacAmortyzacji();

/// Whether any asset of the current year has been written off, and whether this one has in the current year.
bool BylaAmortyzacja();
bool BylaAmortyzacjaDlaSrodka(std::string_view cNrInwen);

}  // namespace vostrel::FunkcjeAmortyzacji
