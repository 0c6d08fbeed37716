#pragma once

#include <optional>
#include <string>

#include "rates/vat_periods.hpp"

/// The drop-down field in which the user picks a VAT rate. Its items run from the highest rate down.
namespace vostrel::StawkiVAT {

/// Appends the rates in force to the field and, when asked, the technical 0% after them. The four arguments
/// between are those of `WyborStawek`.
void wypelnijPole(Object& oPole, std::optional<Date> dData, std::optional<bool> lPrzejsciowe,
                  const std::optional<TypTransakcji>& typ, const std::optional<std::string>& cKraj,
                  std::optional<bool> lTechniczna);

/// The position of a key's item, from 1; the first for a key that is not in force.
int wPoluZwijanym(int nKlucz, const WyborStawek& wybor);

/// The key at a position; the standard rate for an empty one. Raises an error for one outside the rates in force.
int zPolaZwijanego(std::optional<int> nPozycja, const WyborStawek& wybor);

}  // namespace vostrel::StawkiVAT
