#pragma once

#include <optional>
#include <string>

#include "src/data/enums/RarityType.h"
#include "src/data/records/ItemColorData.h"

namespace Code::UI::Items {

// The view record of one rarity row of the auto-summon window.
struct AutoSummonItemData {
    // Auto-summon keeps cards of this rarity.
    bool isOn = false;
    std::string rarityName;
    // Already formatted, such as "12.5%".
    std::string probability;
    std::optional<std::string> altarIcon;
    Code::Data::GameplayData::RarityType rarityType{};
    Code::Data::GameplayData::ItemColorData colorData;
};

// The payload of a row's switch: the rarity and the state the press asks for.
struct SelectedItemData {
    Code::Data::GameplayData::RarityType rarityType{};
    bool isOn = false;
};

}  // namespace Code::UI::Items
