#pragma once

#include <string>

namespace vostrel::FunkcjeAmortyzacji {

/// The month and year in which the current asset's depreciation ended, or will end at its present pace.
/// "" when that cannot be told, and a remark when it is more than ten years away.
std::string dataZakonczeniaAmortyzacji();

}  // namespace vostrel::FunkcjeAmortyzacji
