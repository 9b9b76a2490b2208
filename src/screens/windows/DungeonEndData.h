#pragma once

#include <memory>

#include "src/data/instances/DungeonInstance.h"
#include "src/data/instances/RewardPack.h"

namespace Code::StateManagement {

// What the dungeon end window opens with: the result, the dungeon fought (for a sweep the last
// cleared one) and, on a win, the reward that was paid together with the spent key.
struct DungeonEndData {
    bool isWin = false;
    std::shared_ptr<Code::Data::GameplayData::DungeonInstance> dungeonData;
    std::shared_ptr<Code::Data::GameplayData::RewardPack> dungeonReward;
};

// What the dungeon end window shows.
struct DungeonEndStateData {
    bool isWin = false;
    std::shared_ptr<Code::Data::GameplayData::DungeonInstance> dungeonData;
    std::shared_ptr<Code::Data::GameplayData::RewardPack> dungeonReward;
};

}  // namespace Code::StateManagement
