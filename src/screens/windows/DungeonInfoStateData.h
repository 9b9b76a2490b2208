#pragma once

#include <memory>
#include <string>

#include "src/data/enums/DungeonType.h"
#include "src/data/instances/DungeonInstance.h"
#include "src/data/instances/RewardPack.h"

namespace Code::StateManagement {

// What the dungeon info window shows of one line: its next dungeon, the keys and the rewards
// that its two buttons pay.
struct DungeonInfoStateData {
    Code::Data::GameplayData::DungeonType dungeonType{};
    std::string dungeonName;
    std::string dungeonLevel;
    std::string dungeonImage;
    std::string dungeonKeyImage;
    std::string dungeonRequirement;
    bool isSweepEnabled = false;
    bool isAffordable = false;
    std::shared_ptr<Code::Data::GameplayData::DungeonInstance> previousDungeonData;
    // What a win of the next dungeon pays.
    std::shared_ptr<Code::Data::GameplayData::RewardPack> dungeonRewardPack;
    // What a sweep pays: the last cleared dungeon's kept reward; none while sweeping is not possible.
    std::shared_ptr<Code::Data::GameplayData::RewardPack> sweepRewardPack;
    std::shared_ptr<Code::Data::GameplayData::DungeonInstance> dungeonData;
};

}  // namespace Code::StateManagement
