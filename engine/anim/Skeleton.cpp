/*
 * Finds a slot by exact name and returns a pointer into the vector, which growing the vector can
 * invalidate.
 */
#include "engine/anim/Skeleton.h"

namespace engine {

Skeleton::Slot* Skeleton::FindSlot(std::string_view name) {
    for (Slot& slot : slots)
        if (slot.name == name) return &slot;
    return nullptr;
}

}  // namespace engine
