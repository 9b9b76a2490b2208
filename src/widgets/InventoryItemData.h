#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "src/data/enums/RarityType.h"
#include "src/data/instances/ItemInstance.h"
#include "src/data/records/ItemColorData.h"

namespace Code::UI {

// The view record of one item card: its rarity and colours, icon, level and the card itself.
struct InventoryItemData {
    Code::Data::GameplayData::RarityType rarityType{};
    // Sprite name of the card.
    std::string itemIcon;
    Code::Data::GameplayData::ItemColorData rarityColorData;
    int32_t level = 0;
    // No builder sets it and no view reads it.
    int32_t quantity = 0;
    std::shared_ptr<Code::Data::GameplayData::ItemInstance> itemInstance;
};

}  // namespace Code::UI
