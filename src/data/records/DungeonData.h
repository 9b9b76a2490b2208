#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "src/data/enums/DungeonType.h"
#include "src/data/json/RecordReader.h"
#include "src/data/records/EnemyInfo.h"

namespace Code::Data::GameplayData {

// The most entries (keys) a dungeon line holds; the dungeon cards show the count out of this,
// and no key row may roll more.
inline constexpr int32_t MaxDungeonKeyCount = 2;

// One dungeon of a dungeon line.
struct DungeonData {
    int32_t id = 0;
    int32_t progress = 0;
    DungeonType dungeonType{};
    std::string dungeonDisplayName;
    std::vector<EnemyInfo> enemies;
    float rewardModifier = 0.f;
    float damageModifier = 0.f;
    float healthModifier = 0.f;
    int32_t finishRewardID = 0;
};

inline void from_json(const Json& j, DungeonData& r) {
    RecordReader::Fields(j, "id", r.id, "progress", r.progress, "dungeonType", r.dungeonType,
                         "dungeonDisplayName", r.dungeonDisplayName, "enemies", r.enemies, "rewardModifier",
                         r.rewardModifier, "damageModifier", r.damageModifier, "healthModifier",
                         r.healthModifier, "finishRewardID", r.finishRewardID);
}

}  // namespace Code::Data::GameplayData
