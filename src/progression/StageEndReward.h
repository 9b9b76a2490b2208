#pragma once

#include <cstdint>
#include <memory>

#include "engine/json/OrderedMap.h"
#include "src/data/enums/UnitType.h"
#include "src/data/instances/RewardPack.h"

namespace Code::Managers {

// What the current stage or dungeon run has granted: the killed enemies' packs, replaced by the
// hero cards of the last hero payout, and those cards per hero.
struct StageEndReward {
    std::shared_ptr<Code::Data::GameplayData::RewardPack> rewardPack =
        std::make_shared<Code::Data::GameplayData::RewardPack>();
    engine::OrderedMap<Code::Data::GameplayData::UnitType, int32_t> unitCardRewards;
};

}  // namespace Code::Managers
