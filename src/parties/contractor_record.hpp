#pragma once

#include <string>
#include <string_view>

#include "platform/runtime/object.hpp"
#include "platform/runtime/row.hpp"

namespace vostrel::Kontrahent {

/// An instance of the class: the name and address under which a contractor appears.
struct Rekord final : Object {
    std::string_view className() const override { return "Kontrahent"; }

    void init() { *this = Rekord(); }

    std::string nazwa;
    std::string adres;
    std::string kod;
    std::string miejscowosc;
    std::string kraj;
    std::string identyfikatorWewnetrzny;
};

/// The one of its three names and addresses that a row of the contractor file chooses, trimmed.
Rekord odczytaj(const RowView& klient);

}  // namespace vostrel::Kontrahent
