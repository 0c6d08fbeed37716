#pragma once

#include <optional>

#include "platform/runtime/value.hpp"

namespace vostrel::FunkcjeKsiegowe {

/// The firm's revenue of a year, as the host computes it under that year's regime; NIL, after a failure notice,
/// for a year without data. The options, true when left out, go to the host's flat-rate calculation.
Value przychodRoku(int nRok, std::optional<bool> lPierwszaOpcja, std::optional<bool> lDrugaOpcja);

}  // namespace vostrel::FunkcjeKsiegowe
