#pragma once

#include <optional>

// The payment that is made together with the current entry: its `WARTOSC_Z`, as a row of `ZAPLATK`.
// `nRok` is the year of the payments; left out, the accounting year.
namespace vostrel::FunkcjeRozliczenia {

/// Records it, dated on the document's date. Raises an error when the row cannot be added.
void wprowadzZaplateDoDokumentu(std::optional<int> nRok = {});

/// Takes it back: that very row or, when there is none, as much out of the document's other payments.
void usunZaplateDoDokumentu(std::optional<int> nRok = {});

}  // namespace vostrel::FunkcjeRozliczenia
