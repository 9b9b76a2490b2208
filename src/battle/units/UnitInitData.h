#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Code::Data::GameplayData {
class RewardPack;
class UnitInstance;
}  // namespace Code::Data::GameplayData

namespace Code::Gameplay::Units {

class UnitController;

// The spawn record a unit is configured with; each creator makes a fresh one.
class UnitInitData {
public:
    std::shared_ptr<Code::Data::GameplayData::UnitInstance> data;
    // Applied when the stats are built; 1 for the player's units.
    float healthModifier = 1.f;
    float damageModifier = 1.f;
    bool isEnemy = false;
    // The wave's share for wave enemies; none for allies and summoned enemies.
    std::shared_ptr<Code::Data::GameplayData::RewardPack> enemyRewardPack;
    bool isSummon = false;
    // Where a summoned enemy is placed (world space), and whether it is scattered around it.
    engine::Vector3 position;
    bool isRandomlyPostion = false;
    engine::Ref<UnitController> summonerUnit;
};

}  // namespace Code::Gameplay::Units
