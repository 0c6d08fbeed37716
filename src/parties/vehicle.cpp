#include "parties/vehicle.hpp"

#include <array>

#include "platform/runtime/work_areas.hpp"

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
    const Value xKod = xRodzaj.isNil() ? currentRow().value("RODZAJ") : xRodzaj;
    for (const auto& [nKod, cNazwa] : aRodzaje)
        if (xKod == nKod)
            return cNazwa;
    return "Inny";
}

}  // namespace vostrel
