#pragma once

#include <string>

#include "src/data/enums/RarityType.h"
#include "src/data/records/ItemColorData.h"

namespace Code::UI::Items {

// The view record of one rarity row of the altar upgrade window.
struct SummonProbabilityItemData {
    Code::Data::GameplayData::RarityType rarityType{};
    std::string altarIcon;
    Code::Data::GameplayData::ItemColorData colorData;
    std::string rarityName;
    // Percent.
    float currentProbability = 0.f;
    // No next level.
    bool isMax = false;
    float nextProbability = 0.f;
    bool isLocked = false;
};

}  // namespace Code::UI::Items
