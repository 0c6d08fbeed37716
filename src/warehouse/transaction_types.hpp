#pragma once

// A transaction-type question of `FunkcjeMagazynu` that a header's flag answers, not its `TYP_FAKT`. The questions
// about the code are `TypTransakcji`'s (library/transaction_type.hpp), which exports.cpp publishes as the class's.
namespace vostrel::FunkcjeMagazynu {

/// Whether the current header is a self-billing invoice. The caller stands on a header: the field is not tested.
bool samofakturowanie();

}  // namespace vostrel::FunkcjeMagazynu
