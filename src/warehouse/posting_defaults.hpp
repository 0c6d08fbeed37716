#pragma once

#include <string>
#include <string_view>

#include "warehouse/item.hpp"

// The posting scheme and the flat tax rate of goods.
namespace vostrel::FunkcjeMagazynu {

/// Empty for a warehouse that is not there.
std::string schematKsiegowaniaMagazynu(std::string_view cMagazyn);
Decimal stawkaRyczaltuMagazynu(std::string_view cMagazyn);

/// The item's own, else that of its warehouse.
std::string schematKsiegowaniaTowaru(const KluczTowaru& towar);
Decimal stawkaRyczaltuTowaru(const KluczTowaru& towar);

}  // namespace vostrel::FunkcjeMagazynu
