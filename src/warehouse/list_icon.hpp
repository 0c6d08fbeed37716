#pragma once

#include "platform/runtime/value.hpp"

namespace vostrel::FunkcjeMagazynu {

/// The icon of the current header in the host's document list: e-invoice, offline e-invoice or attachment, each
/// before the next, or the one that stands for none.
Value ikona();

}  // namespace vostrel::FunkcjeMagazynu
