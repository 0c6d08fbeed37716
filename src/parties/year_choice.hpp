#pragma once

#include <optional>
#include <string>

#include "platform/runtime/value.hpp"

namespace vostrel::DaneRoczne {

/// Lets the user choose a year and gives it to `bContinue`, if that is a code block. A single year is chosen
/// without asking. `xZakres` is NIL, the first year, or {first, last} with NIL for an open end.
/// Unless it is modal, the window outlives the call.
void wybierzRok(const Value& xZakres, const Value& bContinue, std::optional<bool> lModalne,
                const std::optional<std::string>& cOpis);

}  // namespace vostrel::DaneRoczne
