#pragma once

#include <optional>

#include "library/document_keys.hpp"

// The payment that is made together with an entry: its `WARTOSC_Z`, as a row of `ZAPLATK`.
namespace vostrel::FunkcjeRozliczenia {

/// Records it, dated on the document's date, in the payments of `nRok`, left out the accounting year.
/// Raises an error when the row cannot be added.
void wprowadzZaplateDoDokumentu(const RowView& wpis, std::optional<int> nRok = {});

/// Takes it back from the payments of the entry's document, `dokument`: that very row or, when there is none, as
/// much out of the document's other payments.
void usunZaplateDoDokumentu(const RowView& wpis, const KluczRozrachunku& dokument);

}  // namespace vostrel::FunkcjeRozliczenia
