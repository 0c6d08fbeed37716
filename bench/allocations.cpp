#include "allocations.hpp"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace vostrel::bench {
namespace {

std::atomic<std::size_t> allocations{0};
std::atomic<std::size_t> bytes{0};

}  // namespace

std::size_t allocationCount() {
    return allocations.load(std::memory_order_relaxed);
}

std::size_t bytesInUse() {
    return bytes.load(std::memory_order_relaxed);
}

}  // namespace vostrel::bench

// The other forms of new and delete of the standard library call these.
void* operator new(std::size_t size) {
    void* memory = std::malloc(size == 0 ? 1 : size);
    if (memory == nullptr)
        throw std::bad_alloc();
    vostrel::bench::allocations.fetch_add(1, std::memory_order_relaxed);
    vostrel::bench::bytes.fetch_add(malloc_usable_size(memory), std::memory_order_relaxed);
    return memory;
}

void operator delete(void* memory) noexcept {
    if (memory == nullptr)
        return;
    vostrel::bench::bytes.fetch_sub(malloc_usable_size(memory), std::memory_order_relaxed);
    std::free(memory);
}

void operator delete(void* memory, std::size_t /*size*/) noexcept {
    operator delete(memory);
}
