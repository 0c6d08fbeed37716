#pragma once

#include <optional>
#include <string>
#include <vector>

#include "annual/entries.hpp"

// The returns that the program keeps as "*.pit" files in the folder "Zelvana" of a year. Each is a serialised
// array: a `ZVZestawFormularzy`, and the data as a flat array of texts and numbers.
namespace vostrel::Zelvana {

/// The year's readable returns in the order of `SortPozycje`; unless asked for all, only the first version of each.
std::vector<PozycjaZelvany> WczytajInformacjeOZestawieniach(int nRok, std::optional<bool> lWszystkieWersje = {});

/// None for a file that cannot be read, holds something else, or is of too old a version.
std::optional<PozycjaZelvany> WczytajInformacjeOZestawieniu(const std::string& cPlik);

Date ZInfoZestawieniaDataModyfikacji(const PozycjaZelvany& oZestawienie);
/// The description.
std::string ZInfoZestawieniaInformacja(const PozycjaZelvany& oZestawienie);
std::string ZInfoZestawieniaPlik(const PozycjaZelvany& oZestawienie);

}  // namespace vostrel::Zelvana
