#pragma once

#include <memory>

#include "src/data/instances/ItemInstance.h"
#include "src/screens/windows/ItemInfoCompareStateData.h"
#include "src/screens/windows/ItemInfoStateData.h"
#include "src/widgets/items/InventoryItemData.h"

namespace Code::StateManagement {

// One summoned card with everything the player may see of it: its panel record, whether its
// slot was taken, whether auto-summon keeps its rarity, and the record of its window.
struct SummonItemData {
    std::shared_ptr<Code::Data::GameplayData::ItemInstance> NewItem;
    Code::UI::Items::InventoryItemData NewInventoryItemData;
    bool InventoryHadItem = false;
    bool RarityMatched = false;
    // Set only when the card's slot is empty.
    std::shared_ptr<ItemInfoStateData> NewItemStateData;
    // Set only when the card's slot holds a card.
    std::shared_ptr<ItemInfoCompareStateData> CompareStateData;
};

}  // namespace Code::StateManagement
