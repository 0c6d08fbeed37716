#pragma once

#include <string_view>

#include "platform/runtime/row.hpp"

// What the host's settlement browses show of a row.
namespace vostrel {

/// The block of a column. A name that is no settlement column, to the letter, goes to `BLOKPOLA`.
Block BLOKPOLAR(std::string_view cPole, const Value& xParam);

namespace FunkcjeRozliczenia {

/// {NIL, colour} for a row that is underpaid or overpaid; NIL for any other.
Value colorBlock(const RowView& wiersz);

}  // namespace FunkcjeRozliczenia
}  // namespace vostrel
