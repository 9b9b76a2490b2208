#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "src/data/enums/DungeonType.h"
#include "src/data/records/DungeonData.h"
#include "src/data/records/EnemyInfo.h"

namespace Code::Data::GameplayData {

// One dungeon at run time, with its enemies in spawn order.
class DungeonInstance {
public:
    DungeonInstance() = default;
    // Copies the row and shuffles its enemies.
    explicit DungeonInstance(const DungeonData& row);

    // Rebuilds shuffledEnemyList from enemyCouples in a new random order (again on a retry).
    void ShuffleEnemies();

    int32_t id = 0;
    int32_t progress = 0;
    DungeonType dungeonType{};
    std::string dungeonDisplayName;
    float rewardModifier = 0.f;
    float damageModifier = 0.f;
    float healthModifier = 0.f;
    int32_t rewardId = 0;
    std::vector<EnemyInfo> enemyCouples;
    // Enemy unit ids in spawn order.
    std::vector<int32_t> shuffledEnemyList;
};

}  // namespace Code::Data::GameplayData
