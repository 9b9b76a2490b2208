/*
 * Fields the requested unit when the special animation reaches its event. OnEnter stores what to
 * summon and hands OnSpecialAnimDone to the animation, which does the rest through bus events: one
 * kind for an enemy summoner, another for an ally, then a closing event for both.
 */
#include "src/battle/states/SummonState.h"

#include <cmath>
#include <memory>
#include <numbers>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Random.h"
#include "src/battle/BattleBus.h"
#include "src/battle/IBattleFlowServices.h"
#include "src/battle/IBattleServices.h"
#include "src/battle/MainGameplaySystem.h"
#include "src/battle/units/UnitController.h"
#include "src/battle/units/UnitInitData.h"
#include "src/core/events/AbilityEvents.h"
#include "src/core/events/UnitEvents.h"
#include "src/data/instances/StageInstance.h"
#include "src/data/instances/UnitInstance.h"
#include "src/data/instances/WaveInstance.h"
#include "src/data/stats/UnitStatsState.h"

namespace Code::Gameplay::Units {

void SummonState::OnEnter(const UnitStateData& data) {
    BaseUnitState::OnEnter(data);
    if (UnitController* unit = Unit().Get())
        unit->SetAnimation(UnitAnimationType::Special, Callback<&SummonState::OnSpecialAnimDone>());
    numberOfUnits = 1;
    // The unit's number travels as a float and is cut back to an integer, so 1203.0 becomes 1203;
    // whole numbers are exact up to 16,777,216.
    unitToSummon = static_cast<int32_t>(data.abilityContextValue);
}

void SummonState::OnSpecialAnimDone() {
    UnitController* unit = Unit().Get();
    // The animation can outlive its unit, so the unit is checked again here and not only on entry.
    if (!unit || UnitDead() || unit->GetObject().IsDestroying() || cancelled_) return;
    cancelled_ = true;  // one event fields once
    auto* host = Code::Systems::MainGameplaySystem::Instance.Get();
    // The row stays null without a host or its services, and the enemy's record is then raised
    // with null data.
    std::shared_ptr<Code::Data::GameplayData::UnitInstance> row =
        host && host->Services() ? host->Services()->GetUnitData(unitToSummon) : nullptr;
    const engine::Vector3 p = unit->UnitTransform().GetPosition();
    // The summon joins its summoner's side and appears ahead of it, towards the opponents.
    const bool enemySide = unit->IsEnemy();
    const engine::Vector3 ahead = enemySide ? engine::Vector3(-1.f, 0.f, 0.f) : engine::Vector3(1.f, 0.f, 0.f);
    for (int32_t i = 0; i < numberOfUnits; ++i) {
        if (enemySide) {
            auto& flow = Code::Systems::BattleFlow::Get();
            auto stage = flow.CurrentStage();
            auto wave = flow.CurrentWave();
            // With no current wave, the stage's last wave lends its modifiers; if there is none
            // either, the wave's factor is 1.
            if (!wave && stage && !stage->waves.empty()) wave = stage->waves.back();
            auto init = std::make_shared<UnitInitData>();
            init->data = row;
            init->isEnemy = true;
            // The factors multiply: a wave at 1.5 in a stage at 2 gives 3.
            init->damageModifier = (wave ? wave->damageModifier : 1.f) * (stage ? stage->damageModifier : 1.f);
            init->healthModifier = (wave ? wave->healthModifier : 1.f) * (stage ? stage->healthModifier : 1.f);
            const float theta = engine::Random::Range(0.f, 2.f * std::numbers::pi_v<float>);
            const float u = engine::Random::Range(0.f, 1.f);
            // The square root spreads the points evenly over the disc: u = 0.25 gives half the
            // radius, which holds a quarter of the area. Using u itself would crowd them at the
            // centre.
            const float r = kSummonDistance * std::sqrt(u);
            // The disc's radius equals its offset, so an enemy summon lands between 0 and 6 units
            // ahead of its summoner, never behind it.
            init->position = p + ahead * kSummonDistance + engine::Vector3(r * std::cos(theta), r * std::sin(theta), 0.f);
            init->isSummon = true;
            init->summonerUnit = unit->GetUnitRef();
            Code::Systems::BattleBus::Raise(Code::Events::OnEnemyCreate(unitToSummon, init));
        } else {
            // The ally's spot is taken from the local position, not the world one used above:
            // local (2, 1) gives (5, 1).
            const engine::Vector3 local = unit->UnitTransform().GetLocalPosition();
            const engine::Vector2 at{local.x + ahead.x * kSummonDistance, local.y};
            Code::Systems::BattleBus::Raise(
                Code::Events::OnSpawnNewUnit(unitToSummon, {}, at, 0.f, false, true, unit->GetUnitRef()));
        }
    }
    Code::Systems::BattleBus::Raise(Code::Events::OnSpecialSummonDone(unit->GetUnitRef()));
}

}  // namespace Code::Gameplay::Units
