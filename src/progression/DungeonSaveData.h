#pragma once

#include <cstdint>

#include "engine/json/Json.h"

namespace Code::Managers {

// The saved dungeon lines: per line the last cleared dungeon, the entries (keys) left and the
// unlock flag, and the moment of the last key refill in UTC ticks.
struct DungeonSaveData {
    int32_t resourceDungeonProgress = 0;
    int32_t resourceRemainingCount = 0;
    bool isResourceUnlocked = false;
    int32_t heroDungeonProgress = 0;
    int32_t heroRemainingCount = 0;
    bool isHeroUnlocked = false;
    int32_t talentDungeonProgress = 0;
    int32_t talentRemainingCount = 0;
    bool isTalentUnlocked = false;
    int64_t lastResetTimeTicks = 0;
};

SOULMARCH_JSON_FIELDS(DungeonSaveData, resourceDungeonProgress, resourceRemainingCount, isResourceUnlocked,
                      heroDungeonProgress, heroRemainingCount, isHeroUnlocked, talentDungeonProgress,
                      talentRemainingCount, isTalentUnlocked, lastResetTimeTicks)

}  // namespace Code::Managers
