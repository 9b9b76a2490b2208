#pragma once

#include <string>

#include "src/widgets/items/ItemInfoData.h"

namespace Code::StateManagement {

// The view record of the equipped-item window: the card's name and its card view.
struct InventoryItemInfoStateData {
    std::string itemName;
    Code::UI::Items::ItemInfoData itemData;
};

}  // namespace Code::StateManagement
