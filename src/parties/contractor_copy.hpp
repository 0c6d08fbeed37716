#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/row.hpp"

// The copy of a contractor's name, address and tax number that a document's row keeps.
namespace vostrel::Kontrahent {

/// The fields of a copy. A table may lack the last one.
constexpr auto aPolaKopii =
    std::to_array<std::string_view>({"NAZWA_PEL", "ADRES", "KOD", "MIASTO", "NIP_KOD", "NIP", "KRAJ", "ID_WEW"});

/// Their texts as they are stored, in that order.
using DaneKontrahenta = std::array<std::string, aPolaKopii.size()>;

DaneKontrahenta pusteDane();
DaneKontrahenta daneZRekordu(const RowView& rekord);
/// What to write to give a record this copy.
std::vector<FieldValue> polaDlaRekordu(const DaneKontrahenta& aDane, const RowView& rekord);

/// The copy that an object of the host holds; for any other value, that of the row.
Value kopiuj(const RowView& rekord, const Value& xZrodlo);
/// Gives a copy to an object of the host; for any other value, to the row.
void wklej(const RowView& rekord, const Array& aDane, const Value& xCel);

/// Refreshes the row's copy from the contractor file, by default for the row's own short name.
/// `lZNipem`, whether the tax number is written too, is by default true for the incidental contractor alone.
void wstawDane(const RowView& rekord, std::optional<std::string_view> cNazwaSkr, std::optional<bool> lZNipem);

}  // namespace vostrel::Kontrahent
