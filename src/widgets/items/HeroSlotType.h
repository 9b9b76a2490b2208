#pragma once

#include <cstdint>

namespace Code::UI::Items {

// How a hero slot is shown.
enum class HeroSlotType : int32_t {
    Locked = 0,
    Hero = 1,
    Empty = 2,
};

}  // namespace Code::UI::Items
