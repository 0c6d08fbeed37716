#pragma once

#include <optional>
#include <string_view>

#include "warehouse/item.hpp"

namespace vostrel::Towar {

/// The first goods with the bar code, else with the index, else with the name. What is empty is not looked for.
std::optional<KluczTowaru> znajdz(std::optional<std::string_view> cKodKreskowy, std::optional<std::string_view> cIndeks,
                                  std::optional<std::string_view> cNazwa);

/// Each sends the online catalogue the current goods' free stock, or the gross price of level 1 or 2,
/// if both the firm and the goods ask for that.
void synchronizujStan();
void synchronizujCene();
void synchronizujCene2();

}  // namespace vostrel::Towar
