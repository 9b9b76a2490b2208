#pragma once

#include "src/widgets/items/HeroSlotItemData.h"

namespace Code::UI::Panels {

// The four hero slots of the main screen, in slot order.
struct HeroSlotData {
    Code::UI::Items::HeroSlotItemData firstSlotData;
    Code::UI::Items::HeroSlotItemData secondSlotData;
    Code::UI::Items::HeroSlotItemData thirdSlotData;
    Code::UI::Items::HeroSlotItemData fourthSlotData;
};

}  // namespace Code::UI::Panels
