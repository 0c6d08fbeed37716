#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/runtime/work_areas.hpp"

// Where a contractor's data come from: the copy on the caller's row, or the contractor file.
namespace vostrel::Kontrahent {

/// Whether a short name, blanks around it aside, is that of one of the host's pseudo-contractors.
bool czyIncydentalny(std::string_view cNazwaSkr);
bool czyAnonimowy(std::string_view cNazwaSkr);
bool czyBrak(std::string_view cNazwaSkr);

/// Starts a batch: until `zakoncz`, a short name that is left out means this one, and its reads share one query.
void wczytaj(std::string_view cNazwaSkr);
void zakoncz();

/// The short name given, else the batch contractor's, else the row's, else "".
std::string nazwaSkrocona(const RowView& rekord, std::optional<std::string_view> cNazwaSkr);

/// Whether a record holds a usable copy of these fields for exactly this short name, trailing blanks included.
bool maKopie(const RowView& rekord, std::string_view cNazwaSkr, std::span<const std::string_view> aPola);

/// The contractor's row in a query of its own, whatever the batch.
OpenArea wierszKartoteki(std::string_view cNazwaSkr);

/// Gives `czytaj` the contractor's row, if there is one. Any other contractor than the batch's ends the batch.
void czytajKartoteke(std::string_view cNazwaSkr, const std::function<void(const RowView&)>& czytaj);

}  // namespace vostrel::Kontrahent
