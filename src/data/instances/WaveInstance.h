#pragma once

#include <cstdint>
#include <vector>

#include "src/data/records/EnemyInfo.h"
#include "src/data/records/WaveData.h"

namespace Code::Data::GameplayData {

// One wave at run time, with its enemies in spawn order.
class WaveInstance {
public:
    WaveInstance() = default;
    // Copies the row and shuffles its enemies.
    explicit WaveInstance(const WaveData& row);

    // Rebuilds shuffledEnemyList from enemyCouples in a new random order.
    void ShuffleEnemies();

    int32_t id = 0;
    int32_t progress = 0;
    int32_t stage = 0;
    float rewardModifier = 0.f;
    float damageModifier = 0.f;
    float healthModifier = 0.f;
    int32_t rewardId = 0;
    std::vector<EnemyInfo> enemyCouples;
    // Enemy unit ids in spawn order.
    std::vector<int32_t> shuffledEnemyList;
};

}  // namespace Code::Data::GameplayData
