#pragma once

#include <optional>
#include <string_view>

#include "library/document_keys.hpp"

namespace vostrel::Kontrahent {

/// Gives a warehouse or sales document a row for each further party attached to a contractor, whatever rows it
/// has, in the parties table of the document's year. An argument that is left out is the field of `wiersz`.
void wstawPodmiotyDoDokumentuMagazynowego(const RowView& wiersz, std::optional<std::string_view> cNazwaSkr,
                                          const NiepelnyKluczMagazynowy& dokument);

}  // namespace vostrel::Kontrahent
