#include "engine/core/SmallBlocks.h"

#include <array>
#include <new>

namespace engine::detail {

namespace {

constexpr std::size_t kGrain = 16;
constexpr std::size_t kLargestPooled = 1024;
constexpr std::size_t kSizes = kLargestPooled / kGrain;

struct FreeBlock {
    FreeBlock* next;
};

// One free list per size class. Never destroyed: a tween may end after every static object
// of the program (the standalone tween manager), and the blocks kept stay reachable from here.
struct BlockLists {
    std::array<FreeBlock*, kSizes> heads{};
};

BlockLists& Lists() {
    static BlockLists* lists = new BlockLists();
    return *lists;
}

std::size_t SizeClass(std::size_t bytes) { return (bytes + kGrain - 1) / kGrain - 1; }

}  // namespace

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif

void* AllocateSmallBlock(std::size_t bytes) {
    if (bytes == 0) bytes = 1;
    if (!kPooled || bytes > kLargestPooled) return ::operator new(bytes);
    const std::size_t index = SizeClass(bytes);
    FreeBlock*& head = Lists().heads[index];
    if (FreeBlock* block = head) {
        head = block->next;
        return block;
    }
    return ::operator new((index + 1) * kGrain);
}

void FreeSmallBlock(void* block, std::size_t bytes) noexcept {
    if (!block) return;
    if (bytes == 0) bytes = 1;
    if (!kPooled || bytes > kLargestPooled) {
        ::operator delete(block);
        return;
    }
    FreeBlock*& head = Lists().heads[SizeClass(bytes)];
    auto* freed = ::new (block) FreeBlock{head};
    head = freed;
}

}  // namespace engine::detail
