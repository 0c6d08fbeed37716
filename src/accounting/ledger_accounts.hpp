#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The ledger accounts of the current year. An account that is left out is the current entry's `KONTO`; one that
/// the year lacks has no name and no flags.
namespace vostrel::KontoKsiegowe {

bool struktura(std::optional<int> nKonto = {});
std::string nazwa(std::optional<int> nKonto = {});
/// Whether any account of the year is a rental account.
bool czyWystepujeNajem();

/// Whether the current entry has that shown column of the book, VAT register and transaction type.
/// A negative number asks for any, and under the flat rate so does every column.
bool odpowiada(int nKolumna, int nRejestr, int nTypFaktury);

// These three flags are asked for entry after entry, so their answers are kept for a minute.
bool najemPrywatny(std::optional<int> nKonto = {});
bool najem(std::optional<int> nKonto = {});
/// Whether the account's name cites that letter of the article; "a" when it is left out.
bool przychodyOKtorychMowaWArt24Ust1Pkt1Lit(std::optional<int> nKonto = {},
                                            std::optional<std::string_view> cLitera = {});

/// Each forgets one kept answer.
void wyczyscNajemPrywatny(std::optional<int> nKonto);
void wyczyscNajem(std::optional<int> nKonto);
void wyczyscArt24(std::optional<int> nKonto, std::optional<std::string_view> cLitera);

}  // namespace vostrel::KontoKsiegowe
