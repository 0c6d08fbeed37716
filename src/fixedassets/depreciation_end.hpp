#pragma once

#include <string>

#include "platform/runtime/row.hpp"

namespace vostrel::FunkcjeAmortyzacji {

/// The month and year in which an asset's depreciation ended, or will end at its present pace.
/// "" when that cannot be told, and a remark when it is more than ten years away.
std::string dataZakonczeniaAmortyzacji(const RowView& srodek);

}  // namespace vostrel::FunkcjeAmortyzacji
