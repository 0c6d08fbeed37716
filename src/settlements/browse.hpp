#pragma once

#include <string>
#include <string_view>

#include "platform/runtime/row.hpp"

// What the host's settlement browses show of a row, and beside it.
namespace vostrel {

/// The block of a column. A name that is no settlement column, to the letter, goes to `BLOKPOLA`.
Block BLOKPOLAR(std::string_view cPole, const Value& xParam);

namespace FunkcjeRozliczenia {

/// {NIL, colour} for a row that is underpaid or overpaid; NIL for any other.
Value colorBlock(const Row& wiersz);

/// The code of a contractor's sales representative; three blanks when there is no such contractor.
std::string PrzedstawicielHandlowy(std::string_view cNazwaSkr);

}  // namespace FunkcjeRozliczenia
}  // namespace vostrel
