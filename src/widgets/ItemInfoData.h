#pragma once

#include <memory>

#include "src/data/instances/ItemInstance.h"
#include "src/data/instances/UnitInstance.h"
#include "src/widgets/InventoryItemData.h"

namespace Code::UI {

// The view record of one card in the item windows, with what a comparison says about it.
struct ItemInfoData {
    InventoryItemData inventoryItemData;
    bool isEquipped = false;
    bool isNew = false;
    // The better card of a comparison (upper arrow) rather than the worse (lower arrow).
    bool isBetterItem = false;
    // The compared cards have equal combat power: no arrow.
    bool isCardsEqualStats = false;
    // The compared cards do different things: no arrow when a unit is known.
    bool differentUtilityCards = false;
    std::shared_ptr<Code::Data::GameplayData::ItemInstance> itemInstance;
    // The unit the card fields, or none for a card that names no unit.
    std::shared_ptr<const Code::Data::GameplayData::UnitInstance> unitInstance;
};

}  // namespace Code::UI
