#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/runtime/row.hpp"

// The nine flat rates of a year, in per cent and by list position. For a firm that keeps no register of revenue,
// neither under the flat rate nor for private rental, all are 0.
namespace vostrel {

/// Puts a new array of the rates into `aStawki`, and answers how many are not 0.
/// Left out: from the table `ROK` rather than a table context, and the current year.
int POBIERZSTAWKI(Value& aStawki, std::optional<std::string_view> cKontekst = {}, std::optional<int> nRok = {});

/// The current year's {name, value} of `STAWKAR1`, `SUMAR1`, ... `SUMAR9`, whatever the firm keeps.
/// Empty when the year has no row.
Array POBIERZSTRUKTURERYCZALTU();

/// An entry's book value at the first position that has this rate; 0 when none has.
Decimal KWOTAPRZYCHODUOPODATKOWAWGSTAWKI(const RowView& wpis, const Decimal& nStawka);

/// The rate of a stored code, as "8.5%"; empty for a code without one. Empty rates are filled with the current year's.
std::string STAWKARYCZALTUFORMATUJ(int nKod, Value& aStawki);

}  // namespace vostrel
