#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "src/battle/BattleParents.h"
#include "src/battle/units/IDamageable.h"

namespace engine {
class Transform;
}

namespace Code::Gameplay {
class BattlefieldController;
}

namespace Code::Systems {

class CollisionSystem;
class CombatSystem;
class IPassiveAbilitySystem;
class IStatsSystem;

// The unit state system's record: the battle's combat and ability systems and its parents.
struct UnitStateInitData {
    Code::Systems::CombatSystem* CombatSystem = nullptr;
    Code::Systems::IPassiveAbilitySystem* PassiveAbilitySystem = nullptr;
    engine::Ref<engine::Transform> battleParent;
    engine::Ref<engine::Transform> allyParent;
    bool isDungeon = false;
};

// The combat system's record; the two buildings are always empty.
struct CombatSystemInitData {
    Code::Systems::CollisionSystem* CollisionSystem = nullptr;
    engine::Ref<Code::Gameplay::Units::IDamageable> AllyBuilding;
    engine::Ref<Code::Gameplay::Units::IDamageable> EnemyBuilding;
    bool isDungeon = false;
};

// The spawner's record; the spawn points are always empty.
struct SpawnSystemInitData {
    BattleParents parents;
    std::vector<engine::Ref<engine::Transform>> enemySpawnPoints;
};

// The stats system's record, without fields.
struct StatsSystemData {};

// The scene transition's record: the battlefield, its chunk template and the army parents.
class SceneTransitionInitializationData {
public:
    engine::Ref<Code::Gameplay::BattlefieldController> battlefieldController;
    std::string battlefieldTemplate;
    engine::Ref<engine::Transform> allyArmyParent;
    engine::Ref<engine::Transform> enemyArmyParent;
    engine::Ref<engine::Transform> battleParent;
};

// The card inventory's record: the stats system it hands the non-unit cards to.
class InventorySystemData {
public:
    Code::Systems::IStatsSystem* statsSystem = nullptr;
};

}  // namespace Code::Systems
