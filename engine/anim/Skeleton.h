#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace engine {

// One named part of a skeleton; the renderer draws it at its alpha, and not at all at 0.
struct SkeletonSlot {
    std::string name;
    float alpha = 1.f;
    bool IsHidden() const { return alpha <= 0.f; }
};

// The named slots of a unit's skeletal art, each of which can be faded or hidden.
class Skeleton : public Component {
public:
    // Adds a slot (or returns the one of that name); its address stays valid while the skeleton lives.
    SkeletonSlot& AddSlot(std::string name);
    // The slot of that name, or nullptr.
    SkeletonSlot* FindSlot(std::string_view name);
    const std::deque<SkeletonSlot>& Slots() const { return slots_; }
    // A slot that does not exist counts as shown.
    bool IsSlotHidden(std::string_view name) const;

private:
    std::deque<SkeletonSlot> slots_;
};

}  // namespace engine
