#pragma once

#include <optional>
#include <string>

#include "src/widgets/items/InventoryItemData.h"
#include "src/widgets/items/SlotType.h"

namespace Code::UI::Items {

// The view record of one equipment slot.
struct InventorySlotItemData {
    SlotType slotType = SlotType::Locked;
    // The unlock condition shown on a slot that unlocks next.
    std::string unlockText;
    std::optional<InventoryItemData> inventoryItemData;
};

}  // namespace Code::UI::Items
