#pragma once

// Records of a unit's life in battle: asked for, placed, struck and killed.

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

#include "engine/core/Math.h"
#include "src/core/IEvent.h"
#include "src/core/events/EventFieldTypes.h"

namespace Code::Events {

// Asks the spawner to place a new ally unit of a kind.
struct OnSpawnNewUnit : Core::Event<OnSpawnNewUnit> {
    int32_t unitID;
    engine::Ref<engine::Transform> parent;     // not read by the spawner
    std::optional<engine::Vector2> position;   // local to the battle's unit parent
    float remainingHPPercentage;               // 0 means full health
    bool idleMoving;
    bool isSummoned;
    UnitControllerRef summonerUnit;

    explicit OnSpawnNewUnit(int32_t unitID, engine::Ref<engine::Transform> parent = {},
                            std::optional<engine::Vector2> position = std::nullopt,
                            float remainingHPPercentage = 0.f, bool idleMoving = false,
                            bool isSummoned = false, UnitControllerRef summonerUnit = {})
        : unitID(unitID),
          parent(std::move(parent)),
          position(position),
          remainingHPPercentage(remainingHPPercentage),
          idleMoving(idleMoving),
          isSummoned(isSummoned),
          summonerUnit(std::move(summonerUnit)) {}
};

// Asks the spawner to place a new enemy, or a unit summoned for the enemy side.
struct OnEnemyCreate : Core::Event<OnEnemyCreate> {
    int32_t enemyID;
    std::shared_ptr<Gameplay::Units::UnitInitData> unitInitData;

    OnEnemyCreate(int32_t enemyID, std::shared_ptr<Gameplay::Units::UnitInitData> unitInitData)
        : enemyID(enemyID), unitInitData(std::move(unitInitData)) {}
};

// A unit has just been placed and set up; the battle systems attach their per-unit state here.
struct OnUnitSpawned : Core::Event<OnUnitSpawned> {
    UnitControllerRef unit;
    std::shared_ptr<Data::GameplayData::UnitInstance> unitData;
    bool isEnemy;
    std::shared_ptr<Gameplay::Units::UnitInitData> unitInitData;
    bool IsStartingUnit;
    UnitControllerRef summonerUnit;
    float remainingHPPercentage;
    bool idleMoving;
    bool isSummoned;

    OnUnitSpawned(UnitControllerRef unit, std::shared_ptr<Data::GameplayData::UnitInstance> unitData,
                  bool isEnemy, std::shared_ptr<Gameplay::Units::UnitInitData> unitInitData,
                  bool IsStartingUnit, UnitControllerRef summonerUnit, float remainingHpPercentage,
                  bool idleMoving, bool isSummoned)
        : unit(std::move(unit)),
          unitData(std::move(unitData)),
          isEnemy(isEnemy),
          unitInitData(std::move(unitInitData)),
          IsStartingUnit(IsStartingUnit),
          summonerUnit(std::move(summonerUnit)),
          remainingHPPercentage(remainingHpPercentage),
          idleMoving(idleMoving),
          isSummoned(isSummoned) {}
};

// The unit just placed for an enemy request is a boss.
struct OnBossSpawned : Core::Event<OnBossSpawned> {
    int32_t enemyID;
    UnitControllerRef unitController;

    OnBossSpawned(int32_t enemyID, UnitControllerRef unitController)
        : enemyID(enemyID), unitController(std::move(unitController)) {}
};

// A unit has died, or the card inventory takes it off the field (`cleanup`).
struct OnUnitDeath : Core::Event<OnUnitDeath> {
    DamageableRef unit;
    bool isEnemy;
    bool instantKilling;  // skips the death animation
    std::shared_ptr<Data::GameplayData::RewardPack> enemyRewardPack;
    bool cleanup;

    // The reward pack comes before the instant-kill flag here.
    OnUnitDeath(DamageableRef unit, bool isEnemy,
                std::shared_ptr<Data::GameplayData::RewardPack> enemyRewardPack, bool instantKilling,
                bool cleanup)
        : unit(std::move(unit)),
          isEnemy(isEnemy),
          instantKilling(instantKilling),
          enemyRewardPack(std::move(enemyRewardPack)),
          cleanup(cleanup) {}
};

// One strike that does not travel as a projectile.
struct OnUnitHit : Core::Event<OnUnitHit> {
    UnitControllerRef damageGiver;
    DamageableRef target;
    float damage;
    float aoE;
    float aoeDamageMultiplier;
    bool isEnemyAttacking;
    bool isCrit;
    int32_t pierce;
    engine::Vector2 attackPosition;

    OnUnitHit(UnitControllerRef damageGiven, DamageableRef target, float damage, float aoE,
              float aoeDamageMultiplier, bool isEnemyAttacking, bool isCrit, int32_t pierce,
              engine::Vector2 attackPosition)
        : damageGiver(std::move(damageGiven)),
          target(std::move(target)),
          damage(damage),
          aoE(aoE),
          aoeDamageMultiplier(aoeDamageMultiplier),
          isEnemyAttacking(isEnemyAttacking),
          isCrit(isCrit),
          pierce(pierce),
          attackPosition(attackPosition) {}
};

// A projectile reached its target or passed through a unit.
struct OnProjectileHit : Core::Event<OnProjectileHit> {
    std::shared_ptr<Data::GameplayData::UnitStatsState> throwerStats;
    UnitControllerRef damageGiven;
    DamageableRef target;
    float damage;
    float aoE;
    bool isEnemyAttacking;
    std::shared_ptr<const StatusTypeList> StatusTypes;  // the projectile's own list
    bool isCrit;
    engine::Vector3 projectilePosition;
    UnitProjectileType projectileType;
    std::pair<float, float> statusValues;  // (duration, value)

    // The last two parameters are stored together as `statusValues`, duration first.
    OnProjectileHit(std::shared_ptr<Data::GameplayData::UnitStatsState> throwerStats,
                    UnitControllerRef damageGiven, DamageableRef target, float damage, float aoE,
                    bool isEnemyAttacking, std::shared_ptr<const StatusTypeList> statusTypes,
                    bool isCrit, engine::Vector3 projectilePosition,
                    UnitProjectileType projectileType, float duration, float value)
        : throwerStats(std::move(throwerStats)),
          damageGiven(std::move(damageGiven)),
          target(std::move(target)),
          damage(damage),
          aoE(aoE),
          isEnemyAttacking(isEnemyAttacking),
          StatusTypes(std::move(statusTypes)),
          isCrit(isCrit),
          projectilePosition(projectilePosition),
          projectileType(projectileType),
          statusValues(duration, value) {}
};

// Unit records that nothing raises.
struct OnUnitAttack : Core::Event<OnUnitAttack> {
    UnitControllerRef unit;

    explicit OnUnitAttack(UnitControllerRef unit) : unit(std::move(unit)) {}
};

struct OnUnitIdle : Core::Event<OnUnitIdle> {
    UnitControllerRef unit;

    explicit OnUnitIdle(UnitControllerRef unit) : unit(std::move(unit)) {}
};

struct OnUnitMove : Core::Event<OnUnitMove> {
    UnitControllerRef unit;

    explicit OnUnitMove(UnitControllerRef unit) : unit(std::move(unit)) {}
};

struct OnUnitDamaged : Core::Event<OnUnitDamaged> {
    UnitControllerRef givenDamage;
    UnitControllerRef takenDamage;
    float damage;
    bool isEnemy;

    OnUnitDamaged(UnitControllerRef givenDamage, UnitControllerRef takenDamage, float damage,
                  bool isEnemy)
        : givenDamage(std::move(givenDamage)),
          takenDamage(std::move(takenDamage)),
          damage(damage),
          isEnemy(isEnemy) {}
};

struct OnBossDied : Core::Event<OnBossDied> {};

}  // namespace Code::Events
