#pragma once

#include <cstdint>

namespace Code::UI {

// What an equipment slot shows: a locked slot, the next one to unlock, an equipped card or an
// empty unlocked slot.
enum class SlotType : int32_t { Locked = 0, NextUnlocked = 1, Inventory = 2, Empty = 3 };

}  // namespace Code::UI
