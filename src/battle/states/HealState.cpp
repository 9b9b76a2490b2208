/*
 * Repeats a cast on a timer: aim at the held ally, start the animation, and heal when its event
 * reaches OnHealAnimationDone. The held ally decides facing, aim and validity, but the heal itself
 * is asked of HealNeededAllyUnit, which is given the amount and the healer and not that ally.
 */
#include "src/battle/states/HealState.h"

#include <vector>

#include "engine/core/FrameTime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "src/battle/BattleBus.h"
#include "src/battle/states/StateServices.h"
#include "src/battle/states/UnitAttackData.h"
#include "src/battle/units/UnitController.h"
#include "src/battle/units/UnitVisualController.h"
#include "src/core/events/AbilityEvents.h"
#include "src/core/events/UnitEvents.h"
#include "src/data/stats/UnitStatsState.h"

namespace Code::Gameplay::Units {

using Code::Data::GameplayData::SoundClipType;
using Code::Data::GameplayData::VFXType;
using Code::Systems::BattleBus;

void HealState::TakeAlly(const UnitStateData& data) {
    TakeTarget(healTarget, data.targetEnemy);
    // Kept in a field, so a changed attack speed counts from the next entry or refresh. OnEnter
    // needs this value before it can set the timer.
    attackCooldown = Cooldown();
}

void HealState::OnEnter(const UnitStateData& data) {
    BaseUnitState::OnEnter(data);
    TakeAlly(data);
    if (UnitController* unit = Unit().Get()) unit->SetAnimation(UnitAnimationType::Idle);
    attackTimer = EntryTimer(attackCooldown);
}

void HealState::RefreshState(const UnitStateData& data) {
    BaseUnitState::RefreshState(data);
    TakeAlly(data);
}

void HealState::CastAtTarget() {
    UnitController* unit = Unit().Get();
    // The ally may have moved since the last refresh, so the aim uses its present position.
    // Callers have already made sure that the unit exists.
    Reaim(healTarget);
    if (auto* visual = unit->UnitVisualController.Get()) visual->UpdateAimDirection(healTarget.position);
    unit->SetAnimation(UnitAnimationType::Attack, Callback<&HealState::OnHealAnimationDone>());
}

void HealState::OnUpdateBehaviour(const AttackUpdateData&) {
    ClampDepth(kHealMinY, kHealMaxY);
    if (attackTimer > 0.f) {
        attackTimer -= engine::FrameTime::DeltaTime();
        return;
    }
    IDamageable* ally = healTarget.unit.Get();
    if (ally && Unit().Get() && !UnitDead() && !ally->IsDead()) CastAtTarget();
    // Restarts even when no cast was possible, so the next try comes a whole cooldown later.
    attackTimer = attackCooldown;
    UnitAttackData->lastAttackTime = Now();
    ReportAttackDone();
}

void HealState::OnHealAnimationDone() {
    if (!IsStateValid()) return;
    UnitController* unit = Unit().Get();
    // The attack stat serves as the heal amount with its fraction cut off: 12.7 asks for 12.
    StateServices::HealNeededAllyUnit(static_cast<int32_t>(statsState->Attack()), *unit);
    BattleBus::Raise(Code::Events::OnUnitAttackDone(unit->GetUnitRef()));
    const bool again = Roll(statsState->DoubleAttackChance());
    IDamageable* ally = healTarget.unit.Get();
    if (again && ally && !ally->IsDead() && !UnitDead()) {
        CastAtTarget();
        // With a 1 s cooldown the next timed cast is due in 0.5 s. The extra cast ends in this
        // same callback and rolls again, so casts can chain.
        attackTimer = attackCooldown * 0.5f;
    }
}

bool HealState::IsStateValid() { return TargetInReach(healTarget.unit); }

}  // namespace Code::Gameplay::Units
