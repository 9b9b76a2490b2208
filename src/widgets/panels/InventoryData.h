#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "src/data/enums/ItemType.h"
#include "src/widgets/items/InventoryItemData.h"
#include "src/widgets/items/InventorySlotItemData.h"

namespace Code::UI::Panels {

// What the summoning panel shows: the slots, whether a summon can be paid, the army's combat
// power, the souls and a card still waiting from before.
struct InventoryData {
    std::map<Code::Data::GameplayData::ItemType, Code::UI::Items::InventorySlotItemData> slotDatas;
    bool isSummonActive = false;
    int64_t combatPower = 0;
    int32_t soulsCount = 0;
    std::optional<Code::UI::Items::InventoryItemData> cachedItemData;
};

}  // namespace Code::UI::Panels
