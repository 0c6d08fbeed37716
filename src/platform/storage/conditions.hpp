#pragma once

#include <cstddef>
#include <string_view>

#include "platform/storage/table.hpp"

namespace vostrel {

/// The index of a condition's field. Raises an error when the table lacks the field, or the value is neither
/// NIL nor of the field's type.
std::size_t checkedField(std::string_view table, const Layout& layout, const Condition& condition);

}  // namespace vostrel
