/*
 * Lists the enemies of one wave with its modifiers and finishing reward, in a plain value that
 * from_json fills from a JSON object.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "src/data/json/RecordReader.h"
#include "src/data/records/EnemyInfo.h"

namespace Code::Data::GameplayData {

// One wave of a stage.
struct WaveData {
    int32_t id = 0;
    int32_t progress = 0;
    int32_t stage = 0;
    // Each entry has its own unit id, type and quantity, so one wave can mix several kinds.
    std::vector<EnemyInfo> enemies;
    float rewardModifier = 0.f;
    float damageModifier = 0.f;
    float healthModifier = 0.f;
    int32_t finishRewardID = 0;
};

inline void from_json(const Json& j, WaveData& r) {
    RecordReader::Fields(j, "id", r.id, "progress", r.progress, "stage", r.stage, "enemies", r.enemies,
                         "rewardModifier", r.rewardModifier, "damageModifier", r.damageModifier,
                         "healthModifier", r.healthModifier, "finishRewardID", r.finishRewardID);
}

}  // namespace Code::Data::GameplayData
