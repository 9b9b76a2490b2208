#include "src/battle/states/HealState.h"

#include <vector>

#include "engine/core/FrameTime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/platform/Random.h"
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

void HealState::TakeTarget(const UnitStateData& data) {
    healTarget = data.targetEnemy;
    UnitController* unit = Unit().Get();
    if (IDamageable* ally = healTarget.Get()) {
        healTargetPosition = ally->DamageableTransform().GetPosition();
        if (unit) FaceTowards(healTargetPosition.x, unit->UnitTransform().GetPosition().x);
    }
    attackCooldown = 1.f / statsState->AttackSpeed();
}

void HealState::OnEnter(const UnitStateData& data) {
    BaseUnitState::OnEnter(data);
    TakeTarget(data);
    if (UnitController* unit = Unit().Get()) unit->SetAnimation(UnitAnimationType::Idle);
    attackTimer = Now() - UnitAttackData->lastAttackTime <= attackCooldown ? attackCooldown
                                                                           : engine::Random::Range(0.f, 0.1f);
}

void HealState::RefreshState(const UnitStateData& data) {
    BaseUnitState::RefreshState(data);
    TakeTarget(data);
}

void HealState::CastAtTarget() {
    UnitController* unit = Unit().Get();
    healTargetPosition = healTarget->DamageableTransform().GetPosition();
    if (auto* visual = unit->UnitVisualController.Get()) visual->UpdateAimDirection(healTargetPosition);
    unit->SetAnimation(UnitAnimationType::Attack, Callback(&HealState::OnHealAnimationDone));
}

void HealState::OnUpdateBehaviour(const AttackUpdateData&) {
    ClampDepth(kHealMinY, kHealMaxY);
    if (attackTimer > 0.f) {
        attackTimer -= engine::FrameTime::DeltaTime();
        return;
    }
    IDamageable* ally = healTarget.Get();
    if (ally && Unit().Get() && !UnitDead() && !ally->IsDead()) CastAtTarget();
    attackTimer = attackCooldown;
    UnitAttackData->lastAttackTime = Now();
    ReportAttackDone();
}

void HealState::OnHealAnimationDone() {
    if (!IsStateValid()) return;
    UnitController* unit = Unit().Get();
    StateServices::HealNeededAllyUnit(static_cast<int32_t>(statsState->Attack()), *unit);
    BattleBus::Raise(Code::Events::OnUnitAttackDone(unit->GetUnitRef()));
    const bool again = Roll(statsState->DoubleAttackChance());
    IDamageable* ally = healTarget.Get();
    if (again && ally && !ally->IsDead() && !UnitDead()) {
        CastAtTarget();
        attackTimer = attackCooldown * 0.5f;
    }
}

bool HealState::IsStateValid() {
    IDamageable* ally = healTarget.Get();
    UnitController* unit = Unit().Get();
    if (!ally || !unit || UnitDead() || ally->IsDead()) return false;
    return statsState->Range() >= EdgeDistance(unit->UnitTransform().GetLocalPosition(),
                                               ally->DamageableTransform().GetLocalPosition(),
                                               ally->DamageableSize());
}

}  // namespace Code::Gameplay::Units
