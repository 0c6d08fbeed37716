#pragma once

#include <string>
#include <string_view>

#include "library/class_variables.hpp"
#include "library/vat_rate_keys.hpp"

namespace vostrel::FunkcjeMagazynu {

/// The rate keys in the order of the slots of a per-rate table.
inline constexpr const auto& aStawkiVAT = KluczStawki::wszystkie;

struct Zmienne {
    static constexpr std::string_view owner = "FunkcjeMagazynu";

    // The goods that document values are limited to; empty for no limit.
    std::string cMagazyn;
    std::string cIndeks;
};

/// Gives the class variables their first values.
inline void initClass() {
    classVariables<Zmienne>() = {};
}

}  // namespace vostrel::FunkcjeMagazynu
