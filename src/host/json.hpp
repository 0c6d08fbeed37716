#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/value.hpp"

namespace vostrel::host {

struct JsonMember {
    std::string_view key;
    Value value;
};

/// One object on one line, its members in their order. A number has exactly its digits, and a byte that is
/// not UTF-8 becomes the replacement character. Raises an error for an array that holds itself.
std::string jsonObject(const std::vector<JsonMember>& members);

}  // namespace vostrel::host
