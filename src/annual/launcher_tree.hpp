#pragma once

#include <span>

#include "annual/entries.hpp"
#include "platform/tekra/windows/tree.hpp"

namespace vostrel {

/// Fills the launcher's tree from the sorted entries of a year. An item carries its entry, and a person's group none.
void wypelnijDrzewo(PoleRozgalezione& oDrzewo, std::span<const PozycjaZelvany> aPozycje, int nRok);

}  // namespace vostrel
