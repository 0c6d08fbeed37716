#pragma once

#include <chrono>
#include <string_view>

#include "platform/runtime/file_locks.hpp"

/// Critical sections among all the workstations of a firm.
namespace vostrel::SekcjaSieciowa {

/// Enters the section of a name, for as long as the lock lives.
/// False when another workstation is still in it after five seconds.
Lock wejdz(std::string_view name);
/// The same, waiting as long as `wait` for another workstation to leave it.
Lock wejdz(std::string_view name, std::chrono::milliseconds wait);

}  // namespace vostrel::SekcjaSieciowa
