#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "src/data/json/RecordReader.h"

namespace Code::Data::GameplayData {

// One level of the summoning altar.
struct AltarStatsData {
    int32_t id = 0;
    int32_t level = 0;
    std::string visual;
    int32_t upgradePrice = 0;
    int32_t upgradeDuration = 0;
    // The rarity weights of a summon, Common first.
    std::vector<float> tierChances;
};

inline void from_json(const Json& j, AltarStatsData& r) {
    RecordReader::Fields(j, "id", r.id, "level", r.level, "visual", r.visual, "upgradePrice", r.upgradePrice,
                         "upgradeDuration", r.upgradeDuration, "tierChances", r.tierChances);
}

}  // namespace Code::Data::GameplayData
