#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace vostrel::Kontrahent {

/// The tables that name a contractor: all of them, those without a copy of its data, and those with one.
std::span<const std::string_view> tabele();
std::span<const std::string_view> tabeleTylkoNazwaSkr();
std::span<const std::string_view> tabeleNieTylkoNazwaSkr();

/// Gives the rows of those tables, in every year, another short name. The contractor file itself stays as it is,
/// and nothing changes unless it has the old name. The rows' copies are either cleared or, where they are NULL,
/// filled from the old contractor. A progress window is shown unless `lPostep` is false. A blank name, old or
/// new, changes nothing.
///
/// A table that cannot be read or written raises an error; calling again then finishes the change. A data root
/// whose years cannot be listed raises one before anything is changed.
void zmienNaSpecjalnego(std::string_view cStara, std::string_view cNowa, bool lWyczyscKopie,
                        std::optional<bool> lPostep);

}  // namespace vostrel::Kontrahent
