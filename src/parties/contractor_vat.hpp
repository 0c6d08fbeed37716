#pragma once

#include <optional>
#include <string>
#include <string_view>

// A short name that the host leaves out is its current record's.
namespace vostrel::Kontrahent {

/// Whether to look a contractor up among the active VAT payers: not a court or a prosecutor's office.
bool czySprawdzacCzyCzynnyPodatnikVAT(std::string_view cNazwaSkr);

/// The contractor's VAT group, through a cache; blanks when there is none. With `lWyczysc` it only drops the
/// contractor from the cache, and answers nothing.
std::optional<std::string> grupaVAT(std::string_view cNazwaSkr, std::optional<bool> lWyczysc);

}  // namespace vostrel::Kontrahent
