#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "library/found_row.hpp"
#include "warehouse/item.hpp"

namespace vostrel::FunkcjeMagazynu {

/// The rows of `TOWAR` with an index in a warehouse.
std::vector<ZnalezionyWiersz> wyszukajTowar(const KluczTowaru& klucz);
/// The trimmed name in the first of them; empty when there is none.
std::string nazwaTowaru(const KluczTowaru& klucz);

}  // namespace vostrel::FunkcjeMagazynu

namespace vostrel::Towar {

/// The first goods with the bar code, else with the index, else with the name. What is empty is not looked for.
std::optional<KluczTowaru> znajdz(std::optional<std::string_view> cKodKreskowy, std::optional<std::string_view> cIndeks,
                                  std::optional<std::string_view> cNazwa);

}  // namespace vostrel::Towar
