#pragma once

#include <cstdint>
#include <vector>

#include "engine/json/Json.h"

namespace Code::Managers {

// One reward of a kept dungeon reward as saved: its kind as a number, its amount, and for a hero
// pack not yet dealt the card rows, the number of card rolls and the modifier.
struct KeptRewardData {
    int32_t rewardType = 0;
    float count = 0.f;
    std::vector<int32_t> rewardIDs;
    int32_t packCount = 0;
    float rewardModifier = 0.f;
};

SOULMARCH_JSON_FIELDS(KeptRewardData, rewardType, count, rewardIDs, packCount, rewardModifier)

// The finish reward of one dungeon, rolled when a window first showed it and kept until paid.
struct KeptDungeonReward {
    int32_t dungeonId = 0;
    std::vector<KeptRewardData> rewards;
};

SOULMARCH_JSON_FIELDS(KeptDungeonReward, dungeonId, rewards)

// The dungeon rewards shown and not yet paid, saved under "DungeonRewardSaveData" beside the
// dungeon lines' own record, which stays as it was.
struct DungeonRewardSaveData {
    std::vector<KeptDungeonReward> keptRewards;
};

SOULMARCH_JSON_FIELDS(DungeonRewardSaveData, keptRewards)

}  // namespace Code::Managers
