#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "platform/morwal/queries.hpp"

namespace vostrel {

/// What names an item: some goods in one warehouse. As a parameter it spans two arguments; as a result it is an array.
struct KluczTowaru {
    std::string cMagazyn;
    std::string cIndeks;

    static constexpr std::tuple asArguments{&KluczTowaru::cMagazyn, &KluczTowaru::cIndeks};
    static constexpr auto asArray = asArguments;

    static KluczTowaru zWiersza(const RowView& wiersz) { return {wiersz.text("MAGAZYN"), wiersz.text("INDEX")}; }

    /// The item's row of `TOWAR`.
    Query kartoteka() const { return XQL("FROM TOWAR WHERE MAGAZYN={1} AND INDEX={2}", cMagazyn, cIndeks); }
};

/// The same key, of which either part may be left out.
struct NiepelnyKluczTowaru {
    std::optional<std::string> cMagazyn;
    std::optional<std::string> cIndeks;

    static constexpr std::tuple asArguments{&NiepelnyKluczTowaru::cMagazyn, &NiepelnyKluczTowaru::cIndeks};

    KluczTowaru lubPusty() const { return {cMagazyn.value_or(""), cIndeks.value_or("")}; }
};

}  // namespace vostrel
