/*
 * Copies a dungeon row, then builds the spawn order from the copied enemies.
 */
#include "src/data/instances/DungeonInstance.h"

#include "src/data/instances/EnemyOrder.h"

namespace Code::Data::GameplayData {

DungeonInstance::DungeonInstance(const DungeonData& row)
    : id(row.id),
      progress(row.progress),
      dungeonType(row.dungeonType),
      dungeonDisplayName(row.dungeonDisplayName),
      rewardModifier(row.rewardModifier),
      damageModifier(row.damageModifier),
      healthModifier(row.healthModifier),
      rewardId(row.finishRewardID),
      enemyCouples(row.enemies) {
    // Runs in the body because it reads enemyCouples, which the initialisers above have filled by
    // now.
    ShuffleEnemies();
}

void DungeonInstance::ShuffleEnemies() {
    // Replaces the whole list, so a repeat call does not add to the old order.
    shuffledEnemyList = EnemyOrder::Build(enemyCouples);
}

}  // namespace Code::Data::GameplayData
