#pragma once

#include <string_view>

#include "platform/runtime/value.hpp"

namespace vostrel {

/// The block of a browse column: the value of an expression, such as a field's name, for the row that is
/// current when it runs. The option is for the application's own columns, and changes nothing here.
Block BLOKPOLA(std::string_view expression, const Value& option = {});

}  // namespace vostrel
