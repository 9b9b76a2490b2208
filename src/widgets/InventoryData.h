#pragma once

#include <cstdint>
#include <optional>

#include "engine/json/OrderedMap.h"
#include "src/data/enums/ItemType.h"
#include "src/widgets/InventoryItemData.h"
#include "src/widgets/InventorySlotItemData.h"

namespace Code::UI {

// The view record of the summoning panel: the slots, whether a summon is affordable, the army's
// combat power, the souls and a summoned card still waiting on the altar from before.
struct InventoryData {
    engine::OrderedMap<Code::Data::GameplayData::ItemType, InventorySlotItemData> slotDatas;
    bool isSummonActive = false;
    int64_t combatPower = 0;
    int32_t soulsCount = 0;
    std::optional<InventoryItemData> cachedItemData;
};

}  // namespace Code::UI
