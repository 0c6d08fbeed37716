#pragma once

#include <vector>

#include "library/document_keys.hpp"
#include "platform/runtime/file_locks.hpp"

// Keeping `WARTOSC_Z` of the entries in step with the payments. All amounts are in the document's currency.
namespace vostrel::FunkcjeRozliczenia {

/// Spreads a document's payments over its entries that have a settlement type, the posted ones first.
/// An overpayment goes to the first of them. Takes the document's `kolejZaplat` first.
void aktualizujZaplacono(const KluczRozrachunku& dokument);

/// The turn of a document's payments, which no user holds: spreadings of one document, and a payment or a take-back
/// with its spreading, take theirs one after another, so that none writes what it summed before another's payment.
/// Raises an error when another workstation has held it for 30 seconds.
Lock kolejZaplat(const KluczRozrachunku& dokument);
/// Under that turn, locks the entries whose paid amount spreading the payments, changed by `nZmiana`, would change,
/// each read again under its lock: what a group that spreads takes before it begins. None where the firm lacks the
/// year.
std::vector<Lock> zablokujZmieniane(const KluczRozrachunku& dokument, const Decimal& nZmiana);
/// Spreads the payments as `aktualizujZaplacono` does, in the document's turn, which is held.
void rozlozZaplaty(const KluczRozrachunku& dokument);

/// Asks, and does so for every document of every year.
void aktualizujZaplaconoWszystkichDokumentow();

/// Makes `nKwota` an entry's paid amount, up to its settlement value. Answers the rest.
Decimal aktualizujZaplaconoDlaDokumentu(const RowView& wpis, const Decimal& nKwota);
/// Adds all of `nKwota` to an entry's paid amount. Answers the rest, which is 0.
Decimal nadplataDlaDokumentu(const RowView& wpis, const Decimal& nKwota);

}  // namespace vostrel::FunkcjeRozliczenia
