#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "platform/runtime/value.hpp"

/// The VAT rates of the EU countries, which a distance sale carries in place of the domestic ones.
namespace vostrel::StawkiVAT {

/// The percentages of a country in a month, in the order of the slots that they take; a view of constant data.
/// None for an unknown two-letter code. Any other text is a name, and a blank or unknown one means Poland.
std::span<const Decimal> procentyKraju(std::string_view cKraj, int nRok, int nMiesiac);

/// The same for the month of a date, or for a year (the accounting one when left out) and a month (January).
std::span<const Decimal> DlaKraju(std::string_view cKraj, const Value& xOkres, std::optional<int> nMiesiac);

}  // namespace vostrel::StawkiVAT
