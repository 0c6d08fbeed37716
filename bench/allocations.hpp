#pragma once

#include <cstddef>

// Every allocation of the process goes through here, so that a benchmark can tell what a step allocated.
namespace vostrel::bench {

/// How many times memory was allocated so far.
std::size_t allocationCount();

/// The bytes allocated and not yet freed.
std::size_t bytesInUse();

}  // namespace vostrel::bench
