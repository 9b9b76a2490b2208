#pragma once

// Requests to the status system (burn, freeze, poison, push, slow, snare, stun) and the reports
// of a status starting or ending.

#include <cstdint>
#include <memory>
#include <utility>

#include "engine/core/Math.h"
#include "src/core/IEvent.h"
#include "src/core/events/EventFieldTypes.h"

namespace Code::Events {

using StatsPtr = std::shared_ptr<Data::GameplayData::UnitStatsState>;
using DamageableListPtr = std::shared_ptr<const DamageableList>;

// Sets units burning.
struct OnBurnEnemies : Core::Event<OnBurnEnemies> {
    DamageableListPtr enemies;
    StatsPtr allyStatsState;  // of the unit that causes the burn
    float aoeDamageMultiplier;

    OnBurnEnemies(DamageableListPtr enemies, StatsPtr allyStatsState, float aoeDamageMultiplier)
        : enemies(std::move(enemies)),
          allyStatsState(std::move(allyStatsState)),
          aoeDamageMultiplier(aoeDamageMultiplier) {}
};

// Freezes one unit.
struct OnFreezeEnemy : Core::Event<OnFreezeEnemy> {
    DamageableRef target;
    StatsPtr allyStats;
    int32_t tickCount;  // 0 or less means the default length

    OnFreezeEnemy(DamageableRef target, StatsPtr allyStats, int32_t tickCount)
        : target(std::move(target)), allyStats(std::move(allyStats)), tickCount(tickCount) {}
};

// Poisons units.
struct OnPoisonEnemies : Core::Event<OnPoisonEnemies> {
    DamageableListPtr enemies;
    StatsPtr unitStats;
    float duration;  // seconds; 0 or less means the default
    float value;     // share of Attack per tick; 0 or less means the default

    OnPoisonEnemies(DamageableListPtr enemies, StatsPtr unitStats, float duration, float value)
        : enemies(std::move(enemies)), unitStats(std::move(unitStats)), duration(duration), value(value) {}
};

// Knocks one unit back.
struct OnPushEnemies : Core::Event<OnPushEnemies> {
    UnitControllerRef pushedUnit;
    StatsPtr unitStats;
    engine::Vector3 pushDirection;
    float pushPower;

    OnPushEnemies(UnitControllerRef pushedUnit, StatsPtr unitStats, engine::Vector3 pushDirection,
                  float pushPower)
        : pushedUnit(std::move(pushedUnit)),
          unitStats(std::move(unitStats)),
          pushDirection(pushDirection),
          pushPower(pushPower) {}
};

// Slows units; nothing raises it.
struct OnSlowEnemies : Core::Event<OnSlowEnemies> {
    DamageableListPtr enemies;
    StatsPtr unitStats;

    OnSlowEnemies(DamageableListPtr enemies, StatsPtr unitStats)
        : enemies(std::move(enemies)), unitStats(std::move(unitStats)) {}
};

// Snares units; nothing raises it.
struct OnSnareEnemies : Core::Event<OnSnareEnemies> {
    DamageableListPtr enemies;
    StatsPtr unitStats;

    OnSnareEnemies(DamageableListPtr enemies, StatsPtr unitStats)
        : enemies(std::move(enemies)), unitStats(std::move(unitStats)) {}
};

// Stuns units.
struct OnStunEnemies : Core::Event<OnStunEnemies> {
    DamageableListPtr enemies;
    StatsPtr allyStats;

    OnStunEnemies(DamageableListPtr enemies, StatsPtr allyStats)
        : enemies(std::move(enemies)), allyStats(std::move(allyStats)) {}
};

// A unit's freeze has ended.
struct OnFreezeDone : Core::Event<OnFreezeDone> {
    UnitControllerRef unitController;

    explicit OnFreezeDone(UnitControllerRef unitController) : unitController(std::move(unitController)) {}
};

// A unit's knock-back has ended.
struct OnPushDone : Core::Event<OnPushDone> {
    UnitControllerRef Unit;

    explicit OnPushDone(UnitControllerRef unit) : Unit(std::move(unit)) {}
};

// A unit's stun has ended.
struct OnStunDone : Core::Event<OnStunDone> {
    UnitControllerRef stunnedEnemy;

    explicit OnStunDone(UnitControllerRef stunnedEnemy) : stunnedEnemy(std::move(stunnedEnemy)) {}
};

// A push has started on a unit.
struct OnUnitPushed : Core::Event<OnUnitPushed> {
    UnitControllerRef unit;
    std::shared_ptr<Systems::PushStatus> pushStatus;

    OnUnitPushed(UnitControllerRef unit, std::shared_ptr<Systems::PushStatus> pushStatus)
        : unit(std::move(unit)), pushStatus(std::move(pushStatus)) {}
};

// A freeze has started on a unit; nothing raises it.
struct OnUnitFreezed : Core::Event<OnUnitFreezed> {
    UnitControllerRef unit;
    std::shared_ptr<Systems::FreezeStatus> freezeStatus;

    OnUnitFreezed(UnitControllerRef unit, std::shared_ptr<Systems::FreezeStatus> freezeStatus)
        : unit(std::move(unit)), freezeStatus(std::move(freezeStatus)) {}
};

}  // namespace Code::Events
