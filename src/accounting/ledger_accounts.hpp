#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/runtime/row.hpp"

/// The ledger accounts of the current year. One that the year lacks has no name and no flags.
/// The host may leave an account out: it is then its current record's `KONTO`.
namespace vostrel::KontoKsiegowe {

bool struktura(int nKonto);
std::string nazwa(int nKonto);
/// Whether any account of the year is a rental account.
bool czyWystepujeNajem();

/// Whether an entry has that shown column of the book, VAT register and transaction type.
/// A negative number asks for any, and under the flat rate so does every column.
bool odpowiada(const RowView& wpis, int nKolumna, int nRejestr, int nTypFaktury);

// These three flags are asked for entry after entry, so their answers are kept for a minute.
bool najemPrywatny(int nKonto);
bool najem(int nKonto);
/// Whether the account's name cites that letter of the article; "a" when it is left out.
bool przychodyOKtorychMowaWArt24Ust1Pkt1Lit(int nKonto, std::optional<std::string_view> cLitera = {});

/// Each forgets one kept answer.
void wyczyscNajemPrywatny(int nKonto);
void wyczyscNajem(int nKonto);
void wyczyscArt24(int nKonto, std::optional<std::string_view> cLitera);

}  // namespace vostrel::KontoKsiegowe
