#pragma once

#include "src/widgets/items/ItemInfoData.h"

namespace Code::StateManagement {

// What the new-item window shows: the summoned card, and whether its opening may be delayed.
struct ItemInfoStateData {
    Code::UI::Items::ItemInfoData newItemData;
    bool delayEnabled = false;
};

}  // namespace Code::StateManagement
