#pragma once

#include <optional>

#include "library/document_keys.hpp"

// The payment that is made together with an entry: its `WARTOSC_Z`, as a row of `ZAPLATK`.
namespace vostrel::FunkcjeRozliczenia {

/// Records it, dated on the document's date, in the payments of `nRok`, left out the accounting year, and spreads the
/// document's payments over its entries anew, all or none. Raises an error when the row cannot be added.
void wprowadzZaplateDoDokumentu(const RowView& wpis, std::optional<int> nRok = {});

/// Takes it back from the payments of the entry's document, `dokument`: that very row or, when there is none, as
/// much out of the document's other payments. Every payment that it changes is locked before the first is written.
/// The payments change all or none, together with the spreading of what none of them covers; one that stopped half
/// way is undone before the next begins.
void usunZaplateDoDokumentu(const RowView& wpis, const KluczRozrachunku& dokument);

/// The same for an entry that is being deleted, under its lock, but for the spreading of what no payment covers,
/// which is the deletion's to do once the entry is gone. The entry's paid amount becomes 0 with the payments' changes,
/// so that a deletion done again after a stop that followed them takes back nothing more.
/// Answers whether some of it was not covered.
bool usunZaplateUsuwanegoWpisu(const RowView& wpis, const KluczRozrachunku& dokument);

}  // namespace vostrel::FunkcjeRozliczenia
