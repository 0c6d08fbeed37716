#pragma once

#include <optional>

#include "library/document_keys.hpp"

// The payment that is made together with an entry: its `WARTOSC_Z`, as a row of `ZAPLATK`.
namespace vostrel::FunkcjeRozliczenia {

/// Records it, dated on the document's date, in the payments of `nRok`, left out the accounting year.
/// Raises an error when the row cannot be added.
void wprowadzZaplateDoDokumentu(const RowView& wpis, std::optional<int> nRok = {});

/// Takes it back from the payments of the entry's document, `dokument`: that very row or, when there is none, as
/// much out of the document's other payments. Every payment that it changes is locked before the first is written.
/// One that stopped half way is finished, not started anew, by the next for the entry while its paid amount is the
/// same: on SQL the payments change together, and on files the plan waits beside them until it is done.
void usunZaplateDoDokumentu(const RowView& wpis, const KluczRozrachunku& dokument);

/// The same for an entry that is being deleted, under its lock, but for the spreading of what no payment covers,
/// which is the deletion's to do once the entry is gone. The entry's paid amount becomes 0 before any payment
/// changes, so that a deletion done again after a stop takes back only what the first had not.
/// Answers whether some of it was not covered.
bool usunZaplateUsuwanegoWpisu(const RowView& wpis, const KluczRozrachunku& dokument);

}  // namespace vostrel::FunkcjeRozliczenia
