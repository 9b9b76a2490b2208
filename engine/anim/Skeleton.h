#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

// The named slots of a skeletal picture, each with its own alpha; a slot at alpha 0 is not
// drawn. Which slots there are is art data.
class Skeleton : public Component {
public:
    struct Slot {
        std::string name;
        float alpha = 1.f;
    };
    std::vector<Slot> slots;

    // The slot of that name, or nullptr.
    Slot* FindSlot(std::string_view name);
};

}  // namespace engine
