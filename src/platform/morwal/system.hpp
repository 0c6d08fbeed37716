#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/runtime/decimal.hpp"

namespace vostrel {

/// A value of the registry; empty when it is missing. The registry is "Rejestr.ini" in the program's folder, with
/// a section for each key, whatever its root key.
std::string QUERYREGISTRY(const Decimal& rootKey, std::string_view key, std::string_view name);

/// The path as the operating system, and so another program, takes it.
std::string NORMALIZEDIR(std::string_view path);

/// A stamp of a file's last change, greater for a later one; 0 when there is no such file.
std::int64_t GETDATEANDTIMEOFFILE(std::string_view path);

}  // namespace vostrel
