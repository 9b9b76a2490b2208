#pragma once

// Counts the program's heap allocations by replacing the global allocator with one that hands
// out malloc memory and counts each request. Include it in exactly one source of a benchmark
// program; read the count with AllocationCount().

#include <cstddef>
#include <cstdlib>
#include <new>

namespace bench_support {
inline std::size_t g_allocations = 0;
inline std::size_t AllocationCount() { return g_allocations; }
}  // namespace bench_support

#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    ++bench_support::g_allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    ++bench_support::g_allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
