#pragma once

#include <string>
#include <string_view>

#include "library/transaction_type.hpp"

// How an entry stands in the VAT registers.
namespace vostrel::FunkcjeKsiegowe {

/// Whether it is a sale, or a purchase on which the buyer owes the tax.
bool uwzgledniajWEwidencjiVATSprzedazy(const RowView& wpis);

/// Whether the place of taxation lies abroad. A type or a register that is left out is the row's.
bool krajOpodatkowaniaPozaPolska(TypTransakcji typ, RejestrVAT rejestr);

/// Its marks for the JPK_V7 file: "FP, GTU-12, TP".
std::string ov(const RowView& wpis);

/// The condition by which the host's view of the register leaves out the rows marked "FP", from October 2020 on.
std::string_view warunekFP();

}  // namespace vostrel::FunkcjeKsiegowe
