#include "engine/core/SmallBlocks.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <new>

namespace engine::detail {

namespace {

constexpr std::size_t kGrain = 16;
constexpr std::size_t kLargestPooled = 1024;
constexpr std::size_t kSizes = kLargestPooled / kGrain;
// A list that runs dry is refilled with a chunk of about this many bytes, of at least this many blocks.
constexpr std::size_t kChunkBytes = 16384;
constexpr std::size_t kMinChunkBlocks = 8;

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
    // A dry list takes a whole chunk of blocks at once, so a battle reaching a new peak of what
    // it holds asks the heap rarely. Blocks are never handed back, chunked or not.
    const std::size_t size = (index + 1) * kGrain;
    const std::size_t count = std::max(kMinChunkBlocks, kChunkBytes / size);
    auto* chunk = static_cast<std::byte*>(::operator new(size * count));
    for (std::size_t i = count - 1; i > 0; --i) head = ::new (chunk + i * size) FreeBlock{head};
    return chunk;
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
