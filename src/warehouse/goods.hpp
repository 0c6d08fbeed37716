#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <tuple>

namespace vostrel::Towar {

struct Klucz {
    std::string cMagazyn;
    std::string cIndeks;

    static constexpr std::tuple asArray{&Klucz::cMagazyn, &Klucz::cIndeks};
};

/// The first goods with the bar code, else with the index, else with the name. What is empty is not looked for.
std::optional<Klucz> znajdz(std::optional<std::string_view> cKodKreskowy, std::optional<std::string_view> cIndeks,
                            std::optional<std::string_view> cNazwa);

/// Each sends the online catalogue the current goods' free stock, or the gross price of level 1 or 2,
/// if both the firm and the goods ask for that.
void synchronizujStan();

}  // namespace vostrel::Towar
