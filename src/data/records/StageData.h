#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "src/data/json/RecordReader.h"

namespace Code::Data::GameplayData {

// One campaign stage.
struct StageData {
    int32_t id = 0;
    int32_t progress = 0;
    int32_t chapter = 0;
    std::string name;
    std::string visual;
    // Sprite name of the battlefield background.
    std::string stageBG;
    // Sprite name of the lower battlefield background.
    std::string stageBottomBG;
    // Wave ids in order.
    std::vector<int32_t> waves;
    float enemiesHealth = 0.f;
    float enemiesDamage = 0.f;
    float rewardModifier = 0.f;
    int32_t rewardID = 0;
};

inline void from_json(const Json& j, StageData& r) {
    RecordReader::Fields(j, "id", r.id, "progress", r.progress, "chapter", r.chapter, "name", r.name,
                         "visual", r.visual, "stageBG", r.stageBG, "stageBottomBG", r.stageBottomBG, "waves",
                         r.waves, "enemiesHealth", r.enemiesHealth, "enemiesDamage", r.enemiesDamage,
                         "rewardModifier", r.rewardModifier, "rewardID", r.rewardID);
}

}  // namespace Code::Data::GameplayData
