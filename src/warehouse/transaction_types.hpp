#pragma once

#include "platform/runtime/row.hpp"

// A transaction-type question of `FunkcjeMagazynu` that a header's flag answers, not its `TYP_FAKT`. The questions
// about the code are `TypTransakcji`'s (library/transaction_type.hpp), which exports.cpp publishes as the class's.
namespace vostrel::FunkcjeMagazynu {

/// Whether a header is that of a self-billing invoice. It is a header: the field is not tested.
bool samofakturowanie(const RowView& naglowek);

}  // namespace vostrel::FunkcjeMagazynu
