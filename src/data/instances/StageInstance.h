#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "src/data/instances/RewardPack.h"
#include "src/data/instances/WaveInstance.h"
#include "src/data/records/StageData.h"

namespace Code::Data::GameplayData {

// One campaign stage at run time: its waves, enemy modifiers and reward pack.
class StageInstance {
public:
    StageInstance() = default;
    // The stage manager hands in the stage's waves and the pack the reward manager built for
    // the row's rewardID and rewardModifier (nullptr when the reward table lacks the row).
    StageInstance(const StageData& row, std::vector<std::shared_ptr<WaveInstance>> waves,
                  std::shared_ptr<RewardPack> stageRewardPack);

    int32_t id = 0;
    std::string name;
    int32_t progress = 0;
    int32_t chapter = 0;
    std::string visual;
    // Sprite names of the two battlefield backgrounds.
    std::string stageBG;
    std::string stageBottomBG;
    float rewardModifier = 0.f;
    int32_t rewardID = 0;
    float healthModifier = 0.f;
    float damageModifier = 0.f;
    std::vector<std::shared_ptr<WaveInstance>> waves;
    std::shared_ptr<RewardPack> stageRewardPack;
};

}  // namespace Code::Data::GameplayData
