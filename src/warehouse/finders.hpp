#pragma once

#include <string_view>
#include <vector>

#include "library/found_row.hpp"

// Each `wyszukaj` shows the one row that it finds in the application's list, or offers a choice among several.
// It is false, after a message, when it finds none. Each `wybierz` returns once its window is shown.
namespace vostrel {

namespace WyszukajDokumentMagazynowy {

/// The warehouse document that an entry's number names.
bool wyszukaj(const RowView& wpis);
void wybierz(const std::vector<ZnalezionyWiersz>& aDokumenty);

}  // namespace WyszukajDokumentMagazynowy

namespace WyszukajTowar {

/// The goods, whose warehouse becomes the current one.
bool wyszukaj(std::string_view cMagazyn, std::string_view cIndeks);
void wybierz(const std::vector<ZnalezionyWiersz>& aTowary);

}  // namespace WyszukajTowar
}  // namespace vostrel
