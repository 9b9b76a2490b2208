/*
 * Declares the level ranges as flat minimum and maximum pairs beside the stage id, filled from a
 * row or left at 0.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "src/data/records/ItemLevelsData.h"

namespace Code::Data::GameplayData {

// The card level ranges of one stage, one range per rarity.
class ItemLevelsInstance {
public:
    ItemLevelsInstance() = default;
    explicit ItemLevelsInstance(const ItemLevelsData& row);

    int32_t stageID = 0;
    // A new rarity needs a pair here and two more entries in the row constructor; a field
    // forgotten there stays 0 without any error.
    int32_t commonMin = 0;
    int32_t commonMax = 0;
    int32_t uncommonMin = 0;
    int32_t uncommonMax = 0;
    int32_t rareMin = 0;
    int32_t rareMax = 0;
    int32_t epicMin = 0;
    int32_t epicMax = 0;
    int32_t legendaryMin = 0;
    int32_t legendaryMax = 0;
    int32_t mythicMin = 0;
    int32_t mythicMax = 0;
    int32_t transcendentMin = 0;
    int32_t transcendentMax = 0;
    int32_t godlyMin = 0;
    int32_t godlyMax = 0;
};

}  // namespace Code::Data::GameplayData
