#include "engine/anim/Skeleton.h"

namespace engine {

SkeletonSlot& Skeleton::AddSlot(std::string name) {
    if (SkeletonSlot* existing = FindSlot(name)) return *existing;
    slots_.push_back({std::move(name), 1.f});
    return slots_.back();
}

SkeletonSlot* Skeleton::FindSlot(std::string_view name) {
    for (auto& slot : slots_)
        if (slot.name == name) return &slot;
    return nullptr;
}

bool Skeleton::IsSlotHidden(std::string_view name) const {
    for (const auto& slot : slots_)
        if (slot.name == name) return slot.IsHidden();
    return false;
}

}  // namespace engine
