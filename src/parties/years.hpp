#pragma once

#include <optional>
#include <vector>

/// The accounting years that the firm has data of: those with an entry under the data root.
namespace vostrel::DaneRoczne {

bool istnieje(int nRok);

/// Each year once, ascending; none when the data root cannot be listed.
std::vector<int> dostepneLata();

/// Whether a year, by default the current accounting year, is the newest one. True when there is no year at all.
bool ostatniRok(std::optional<int> nRok = {});

/// These look at the years from 2000 to `nDoRoku`, by default today's. A year is 0 when there is none.
int pobierzOstatniRok(std::optional<int> nDoRoku = {});
int pobierzPierwszyRok(std::optional<int> nDoRoku = {});
bool istniejaJakiekolwiekDane(std::optional<int> nDoRoku = {});

}  // namespace vostrel::DaneRoczne
