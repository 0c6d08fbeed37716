#pragma once

#include <optional>
#include <string>

#include "platform/runtime/row.hpp"
#include "platform/runtime/value.hpp"

/// The columns in which a register row keeps the amounts of each rate. The date chooses the rates in
/// force, transitional ones included, and is today when left out.
namespace vostrel::StawkiVAT {

/// The sum of the net columns, and of the VAT columns, of the keys from 0 up that have a percentage.
Decimal FieldNetto(const RowView& wiersz, const Decimal& nProcent, std::optional<Date> dData);
Decimal FieldVAT(const RowView& wiersz, const Decimal& nProcent, std::optional<Date> dData);

/// The name of the first of those columns, whether or not the table has it; "" when no key has the percentage.
std::string FieldNettoNazwa(const Decimal& nProcent, std::optional<Date> dData);
std::string FieldVATNazwa(const Decimal& nProcent, std::optional<Date> dData);

/// Writes an amount to a key's column or, with the amount left out, reads the column; answers the amount.
/// A key that is not in force, or has no column in the row, touches nothing.
std::optional<Decimal> FieldNettoSBD(const RowView& wiersz, int nKlucz, std::optional<Date> dData,
                                     const std::optional<Decimal>& nKwota);
std::optional<Decimal> FieldVATSBD(const RowView& wiersz, int nKlucz, std::optional<Date> dData,
                                   const std::optional<Decimal>& nKwota);

}  // namespace vostrel::StawkiVAT
