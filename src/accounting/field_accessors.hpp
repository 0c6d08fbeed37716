#pragma once

#include <string>

#include "library/transaction_type.hpp"

/// Values of a row that not every table or row has, each with its fallback.
namespace vostrel::Pole {

/// The type or register given, else the row's: their conversions at the door do all the work.
inline TypTransakcji TYP_FAKT(TypTransakcji typ) {
    return typ;
}
inline RejestrVAT REJESTR(RejestrVAT rejestr) {
    return rejestr;
}

/// The exchange rate for VAT, its table and that table's date; the document's own where one is empty.
/// The row must have both fields.
Decimal KURSV(const RowView& wiersz);
std::string TABELAV(const RowView& wiersz);
Date TABELA_DV(const RowView& wiersz);

}  // namespace vostrel::Pole
