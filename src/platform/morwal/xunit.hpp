#pragma once

#include "platform/runtime/value.hpp"

/// The base of the self-check classes.
namespace vostrel::XUnit {

/// The host's `assert`: whether the values are exactly equal, arrays element by element.
bool assertEqual(const Value& expected, const Value& actual);

}  // namespace vostrel::XUnit
