/*
 * Builds a stage from its row and the waves and rewards handed in; the row's enemiesHealth and
 * enemiesDamage become healthModifier and damageModifier.
 */
#include "src/data/instances/StageInstance.h"

#include <utility>

namespace Code::Data::GameplayData {

// Moving takes over the list and the pointer, but the waves and pack remain shared with other
// holders.
StageInstance::StageInstance(const StageData& row, std::vector<std::shared_ptr<WaveInstance>> waves,
                             std::shared_ptr<RewardPack> stageRewardPack)
    : id(row.id),
      name(row.name),
      progress(row.progress),
      chapter(row.chapter),
      visual(row.visual),
      stageBG(row.stageBG),
      stageBottomBG(row.stageBottomBG),
      rewardModifier(row.rewardModifier),
      rewardID(row.rewardID),
      healthModifier(row.enemiesHealth),
      damageModifier(row.enemiesDamage),
      waves(std::move(waves)),
      stageRewardPack(std::move(stageRewardPack)) {}

}  // namespace Code::Data::GameplayData
