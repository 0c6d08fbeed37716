#pragma once

#include "platform/runtime/row.hpp"

// Whether an entry is taxed by the flat rate or by the book, which is not always how its firm is.
namespace vostrel::FunkcjeKsiegowe {

/// In 2022 a flat-rate firm could go back to the book in mid-year, from this day on.
constexpr Date DataPowrotuNaPKPiR() {
    return {2022, 7, 1};
}

/// Whether the entry belongs to the register of private rental, which is flat-rate in any firm.
bool ewidencjaPrzychoduNaPotrzebyNajmuPrywatnego(const RowView& wpis);

bool ryczalt(const RowView& wpis);

}  // namespace vostrel::FunkcjeKsiegowe
