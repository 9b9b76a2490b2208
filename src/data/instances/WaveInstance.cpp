/*
 * Copies a wave row, its finishRewardID becoming rewardId, and has EnemyOrder build the spawn
 * list.
 */
#include "src/data/instances/WaveInstance.h"

#include "src/data/instances/EnemyOrder.h"

namespace Code::Data::GameplayData {

WaveInstance::WaveInstance(const WaveData& row)
    : id(row.id),
      progress(row.progress),
      stage(row.stage),
      rewardModifier(row.rewardModifier),
      damageModifier(row.damageModifier),
      healthModifier(row.healthModifier),
      rewardId(row.finishRewardID),
      enemyCouples(row.enemies) {
    // Relies on enemyCouples, which the initializer list has filled by now.
    ShuffleEnemies();
}

void WaveInstance::ShuffleEnemies() {
    // Replaces the whole list; enemyCouples stays unchanged for further shuffles.
    shuffledEnemyList = EnemyOrder::Build(enemyCouples);
}

}  // namespace Code::Data::GameplayData
