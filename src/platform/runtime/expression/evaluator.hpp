#pragma once

#include "platform/runtime/expression/node.hpp"

namespace vostrel::expression {

/// Evaluates a whole expression against the current record and the variables.
Value valueOf(const Tree& tree);

}  // namespace vostrel::expression
