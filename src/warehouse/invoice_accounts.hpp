#pragma once

#include <optional>
#include <string_view>

#include "platform/runtime/value.hpp"

// The firm's bank accounts in the header of an invoice. `aKonta` is the caller's list, which grows in place.
// An entry is {number}; the first, or by the print settings each, goes on with the bank's name when `cFlagi`
// holds "B" and then with its SWIFT code when it holds "S".
namespace vostrel::FunkcjeMagazynu {

/// Adds the accounts that are printed always or in this currency, unless the currency is no text.
/// A list that is still empty then gets `cKontoZapasowe`.
void DodajDomyslneKontaBankoweDlaFaktury(const Array& aKonta, const Value& xWaluta,
                                         std::optional<std::string_view> cFlagi,
                                         std::optional<std::string_view> cKontoZapasowe);

/// Adds one account, unless it is on the list. A bank or a code that is left out comes from `KONTAB`.
void DodajKontoBankoweDlaFaktury(const Array& aKonta, std::optional<std::string_view> cFlagi,
                                 std::optional<std::string_view> cKonto, std::optional<std::string_view> cBank,
                                 std::optional<std::string_view> cSwift);

/// Whether the account is on the list, whatever blanks are around its number.
bool SprawdzCzyKontoBankoweDodaneDlaFaktury(const Array& aKonta, std::string_view cKonto);

}  // namespace vostrel::FunkcjeMagazynu
