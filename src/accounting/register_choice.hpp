#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/runtime/value.hpp"

namespace vostrel::Ewidencje {

/// Gets what a choice makes of `NumerEwidencji`, `PokazNumerEwidencji` and `OpisEwidencji`.
using PoWyborze = std::function<void(int, Value, std::string)>;

/// Shows the window in which a register is chosen, with `xNumer` selected, and returns at once. `lPokazywanie`
/// offers all registers too. While registers are switched off it offers to switch them on instead.
void Wybierz(const Value& xNumer, std::optional<bool> lPokazywanie, const PoWyborze& bWykonaj);

/// Lets the user choose the register of new entries or, with `lPokazywana`, the shown one. A choice sets both.
void Zmien(std::optional<bool> lPokazywana);
void ZmienPokazywana();

}  // namespace vostrel::Ewidencje
