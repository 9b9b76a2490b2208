#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "src/data/enums/UnitType.h"
#include "src/widgets/items/HeroSlotType.h"

namespace Code::UI::Items {

// The view record of one hero slot.
struct HeroSlotItemData {
    HeroSlotType slotType = HeroSlotType::Locked;
    Code::Data::GameplayData::UnitType heroType{};
    std::optional<std::string> heroIcon;
    int32_t heroLevel = 0;
    std::string heroUnlockText;
    // The hero's tier, read as a rarity for the colours.
    int32_t heroRarity = 1;
    engine::Color heroBGColor{0.f, 0.f, 0.f, 0.f};
    engine::Color heroFrameColor{0.f, 0.f, 0.f, 0.f};
};

}  // namespace Code::UI::Items
