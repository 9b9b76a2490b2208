#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "src/data/enums/RarityType.h"
#include "src/data/instances/ItemInstance.h"
#include "src/data/records/ItemColorData.h"

namespace Code::UI::Items {

// The view record of one item card: its rarity and colours, icon, level and the card itself.
struct InventoryItemData {
    Code::Data::GameplayData::RarityType rarityType{};
    // The icon sprite's name, or none.
    std::optional<std::string> itemIcon;
    Code::Data::GameplayData::ItemColorData rarityColorData;
    int32_t level = 0;
    int32_t quantity = 0;
    std::shared_ptr<Code::Data::GameplayData::ItemInstance> itemInstance;
};

}  // namespace Code::UI::Items
