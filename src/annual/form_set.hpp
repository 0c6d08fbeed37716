#pragma once

#include <string>
#include <string_view>

#include "platform/runtime/object.hpp"

namespace vostrel {

/// The header of a stored set of tax forms.
struct ZVZestawFormularzy final : Object {
    static constexpr std::string_view cKlasa = "ZVZestawFormularzy";

    std::string_view className() const override { return cKlasa; }

    void init() { *this = {}; }

    std::string Ciag() const { return Nazwa + dataModyfikacji + dataUtworzenia + dataDrukowania; }

    std::string Nazwa = "Zestaw formularzy podatkowych";
    std::string Plik;
    std::string dataModyfikacji;  ///< a date, and after a blank anything
    std::string dataUtworzenia;
    std::string dataDrukowania;
    bool lAutomatycznyZapisQV = false;
};

}  // namespace vostrel
