/*
 * Counts an attack timer down and, when it runs out, starts the attack animation; the hit is
 * raised as an event later, when that animation calls OnAttackAnimDone. The timer restarts as the
 * swing begins, so the swing's length adds nothing to the cooldown. OnEnter must come before the
 * first update, since it sets the stats and the timing record used here.
 */
#include "src/battle/states/AttackState.h"

#include "engine/core/FrameTime.h"
#include "src/battle/BattleBus.h"
#include "src/battle/states/StateServices.h"
#include "src/battle/states/UnitAttackData.h"
#include "src/battle/units/UnitController.h"
#include "src/core/events/AbilityEvents.h"
#include "src/core/events/UnitEvents.h"
#include "src/data/enums/UnitType.h"
#include "src/data/instances/UnitInstance.h"
#include "src/data/stats/UnitStatsState.h"

namespace Code::Gameplay::Units {

using Code::Data::GameplayData::SoundClipType;
using Code::Data::GameplayData::UnitType;

void AttackState::OnEnter(const UnitStateData& data) {
    BaseUnitState::OnEnter(data);
    if (UnitController* unit = Unit().Get()) unit->SetAnimation(UnitAnimationType::Idle);
    attackTimer = EntryTimer(Cooldown());
    TakeTarget(target, data.targetEnemy);
}

void AttackState::RefreshState(const UnitStateData& data) {
    BaseUnitState::RefreshState(data);
    TakeTarget(target, data.targetEnemy);
}

void AttackState::OnUpdateBehaviour(const AttackUpdateData& data) {
    ClampDepth(kMinY, kMaxY);
    if (attackTimer > 0.f) {
        attackTimer -= engine::FrameTime::DeltaTime();
        return;
    }
    UnitController* unit = Unit().Get();
    // A ready attack-based ability takes this attack's place: no strike, the timer stays run out.
    if (data.AbilityTakesTheAttack() && unit && target.unit.Get()) {
        Code::Systems::BattleBus::Raise(Code::Events::OnAttackTime(unit->GetUnitRef(), target.unit));
        return;
    }
    if (target.unit.Get() && unit && !UnitDead())
        unit->SetAnimation(UnitAnimationType::Attack, Callback<&AttackState::OnAttackAnimDone>());
    // Reached even when no swing could start, so a lost target still costs a whole cooldown and is
    // still reported as an attack.
    attackTimer = Cooldown();
    UnitAttackData->lastAttackTime = Now();
    ReportAttackDone();
}

void AttackState::OnAttackAnimDone() {
    // The target may have died or left the range during the swing, and then nothing is raised.
    // Passing this test also means that the unit and its stats exist for the lines below.
    if (!IsStateValid()) return;
    UnitController* unit = Unit().Get();
    const bool isCrit = Roll(statsState->CritChance());
    Code::Systems::BattleBus::Raise(Code::Events::OnUnitHit(
        unit->GetUnitRef(), target.unit, statsState->Attack(), statsState->AreaOfEffect(),
        statsState->AOEDamageMultiplier(), unit->IsEnemy(), isCrit, 0, target.position.XY()));
    Code::Systems::BattleBus::Raise(Code::Events::OnUnitAttackDone(unit->GetUnitRef()));
    if (unit->UnitData) {
        const auto& row = *unit->UnitData;
        const bool swordUnit = (row.type == UnitType::Footman && row.tier > 1) || row.type == UnitType::Horseman ||
                               row.type == UnitType::EnemyMelee;
        // Validity is asked again because handlers of the events above may have changed either
        // side.
        if (swordUnit && IsStateValid()) StateServices::PlaySound(SoundClipType::SwordHit);
    }
    // Replaces the cooldown begun with the swing: at attack speed 2 the cooldown is 0.5 s, so the
    // next swing comes 0.1 s after this hit.
    if (Roll(statsState->DoubleAttackChance()) && target.unit.Get() && !UnitDead()) attackTimer = Cooldown() / 5.f;
}

bool AttackState::IsStateValid() { return TargetInReach(target.unit); }

}  // namespace Code::Gameplay::Units
