#pragma once

#include "library/found_row.hpp"

/// The base of the document finders, each of which adds its own `wyszukaj` and `wybierz`.
namespace vostrel::WyszukajDokument {

/// Opens the application's list of entries or of warehouse documents on this one. Any other table opens nothing.
void pokaz(const ZnalezionyWiersz& dokument);

}  // namespace vostrel::WyszukajDokument
