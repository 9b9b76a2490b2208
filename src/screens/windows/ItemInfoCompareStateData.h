#pragma once

#include "src/widgets/items/ItemInfoData.h"

namespace Code::StateManagement {

// What the compare window shows: the new card below and the card in its slot above.
struct ItemInfoCompareStateData {
    Code::UI::Items::ItemInfoData lowerItemData;
    Code::UI::Items::ItemInfoData upperItemData;
    bool delayEnabled = false;
};

}  // namespace Code::StateManagement
