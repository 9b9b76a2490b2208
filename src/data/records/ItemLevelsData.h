/*
 * Keeps a minimum and a maximum card level for each rarity of one stage in a flat record, which
 * from_json fills from a JSON object.
 */
#pragma once

#include <cstdint>

#include "src/data/json/RecordReader.h"

namespace Code::Data::GameplayData {

// The card level range of each rarity for one stage.
struct ItemLevelsData {
    int32_t stageID = 0;
    // Nothing here orders or clamps a pair, so both bounds reach the reader as the data gives
    // them.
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

inline void from_json(const Json& j, ItemLevelsData& r) {
    // Keys and targets alternate, and the targets all share one type, so a swapped target still
    // compiles and loads one rarity's bound into another.
    RecordReader::Fields(j, "stageID", r.stageID, "commonMin", r.commonMin, "commonMax", r.commonMax,
                         "uncommonMin", r.uncommonMin, "uncommonMax", r.uncommonMax, "rareMin", r.rareMin,
                         "rareMax", r.rareMax, "epicMin", r.epicMin, "epicMax", r.epicMax, "legendaryMin",
                         r.legendaryMin, "legendaryMax", r.legendaryMax, "mythicMin", r.mythicMin,
                         "mythicMax", r.mythicMax, "transcendentMin", r.transcendentMin, "transcendentMax",
                         r.transcendentMax, "godlyMin", r.godlyMin, "godlyMax", r.godlyMax);
}

}  // namespace Code::Data::GameplayData
