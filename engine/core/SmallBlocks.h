#pragma once

#include <cstddef>

namespace engine::detail {

// Free lists of small blocks kept for reuse instead of the heap, for what a battle makes and
// ends many times a second: tween cores and their shared counts, sequences' lists, routine
// entries and frames, unit states and contact pairs. A dry list is refilled with a chunk of
// many blocks at once. A block is only reused once whatever held it has freed it, so a weak
// handle to an ended tween or routine reads it as dead exactly as before. Engine thread only.
// Under the address sanitizer every block goes to the heap, where each use is watched.
void* AllocateSmallBlock(std::size_t bytes);
void FreeSmallBlock(void* block, std::size_t bytes) noexcept;

// An allocator drawing on those free lists (for std::allocate_shared and containers).
template <class T>
struct SmallBlockAllocator {
    using value_type = T;
    SmallBlockAllocator() = default;
    template <class U>
    SmallBlockAllocator(const SmallBlockAllocator<U>&) noexcept {}
    T* allocate(std::size_t n) { return static_cast<T*>(AllocateSmallBlock(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { FreeSmallBlock(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const SmallBlockAllocator<U>&) const noexcept {
        return true;
    }
};

}  // namespace engine::detail
