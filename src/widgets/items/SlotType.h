#pragma once

#include <cstdint>

namespace Code::UI::Items {

// How an equipment slot is shown.
enum class SlotType : int32_t {
    Locked = 0,
    NextUnlocked = 1,
    Inventory = 2,
    Empty = 3,
};

}  // namespace Code::UI::Items
