#pragma once

#include <optional>
#include <string>

#include "src/widgets/InventoryItemData.h"
#include "src/widgets/SlotType.h"

namespace Code::UI {

// The view record of one equipment slot.
struct InventorySlotItemData {
    SlotType slotType = SlotType::Locked;
    // The unlock condition shown on a NextUnlocked slot.
    std::string unlockText;
    // The equipped card; always present on an Inventory slot.
    std::optional<InventoryItemData> inventoryItemData;
};

}  // namespace Code::UI
