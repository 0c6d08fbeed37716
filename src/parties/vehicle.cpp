/*
 * Maps a vehicle code to its Polish name by searching a small constant table, with a fallback text
 * when no entry equals the given value.
 */
#include "parties/vehicle.hpp"

#include <array>

namespace vostrel {
namespace {

struct RodzajPojazdu {
    int nKod;
    const char* cNazwa;
};

constexpr std::array<RodzajPojazdu, 4> aRodzaje{
    {{1, "Do 900 cm3"}, {2, "Powyżej 900 cm3"}, {3, "Motocykl"}, {4, "Motorower"}}};

}  // namespace

std::string Pojazd::rodzaj(const Value& xRodzaj) {
    for (const auto& [nKod, cNazwa] : aRodzaje)
        if (xRodzaj == nKod)
            return cNazwa;
    return "Inny";
}

}  // namespace vostrel
