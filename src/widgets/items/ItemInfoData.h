#pragma once

#include <memory>

#include "src/data/instances/ItemInstance.h"
#include "src/data/instances/UnitInstance.h"
#include "src/widgets/items/InventoryItemData.h"

namespace Code::UI::Items {

// The view record of a card in the item windows, with how it compares to the other card.
struct ItemInfoData {
    InventoryItemData inventoryItemData;
    bool isEquipped = false;
    bool isNew = false;
    bool isBetterItem = false;
    bool isCardsEqualStats = false;
    bool differentUtilityCards = false;
    std::shared_ptr<Code::Data::GameplayData::ItemInstance> itemInstance;
    // The unit the card fields, or none.
    std::shared_ptr<Code::Data::GameplayData::UnitInstance> unitInstance;
};

}  // namespace Code::UI::Items
