#pragma once

#include "library/document_keys.hpp"

// Keeping `WARTOSC_Z` of the entries in step with the payments. All amounts are in the document's currency.
namespace vostrel::FunkcjeRozliczenia {

/// Spreads a document's payments over its entries that have a settlement type, the posted ones first.
/// An overpayment goes to the first of them.
void aktualizujZaplacono(const KluczRozrachunku& dokument);
/// Asks, and does so for every document of every year.
void aktualizujZaplaconoWszystkichDokumentow();

/// Makes `nKwota` an entry's paid amount, up to its settlement value. Answers the rest.
Decimal aktualizujZaplaconoDlaDokumentu(const RowView& wpis, const Decimal& nKwota);
/// Adds all of `nKwota` to an entry's paid amount. Answers the rest, which is 0.
Decimal nadplataDlaDokumentu(const RowView& wpis, const Decimal& nKwota);

}  // namespace vostrel::FunkcjeRozliczenia
