#include "src/battle/states/AttackState.h"

#include "engine/core/FrameTime.h"
#include "engine/core/Transform.h"
#include "engine/platform/Random.h"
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

float AttackState::Cooldown() const { return 1.f / statsState->AttackSpeed(); }

void AttackState::TakeTarget(const UnitStateData& data) {
    targetEnemy = data.targetEnemy;
    UnitController* unit = Unit().Get();
    if (IDamageable* target = targetEnemy.Get()) {
        targetPosition = target->DamageableTransform().GetLocalPosition();
        if (unit) FaceTowards(targetPosition.x, unit->UnitTransform().GetLocalPosition().x);
    }
}

void AttackState::OnEnter(const UnitStateData& data) {
    BaseUnitState::OnEnter(data);
    targetEnemy = data.targetEnemy;
    if (IDamageable* target = targetEnemy.Get()) targetPosition = target->DamageableTransform().GetLocalPosition();
    if (UnitController* unit = Unit().Get()) unit->SetAnimation(UnitAnimationType::Idle);
    const float cooldown = Cooldown();
    attackTimer = Now() - UnitAttackData->lastAttackTime <= cooldown ? cooldown : engine::Random::Range(0.f, 0.1f);
    TakeTarget(data);
}

void AttackState::RefreshState(const UnitStateData& data) {
    BaseUnitState::RefreshState(data);
    TakeTarget(data);
}

void AttackState::OnUpdateBehaviour(const AttackUpdateData&) {
    ClampDepth(kMinY, kMaxY);
    if (attackTimer > 0.f) {
        attackTimer -= engine::FrameTime::DeltaTime();
        return;
    }
    UnitController* unit = Unit().Get();
    if (targetEnemy.Get() && unit && !UnitDead())
        unit->SetAnimation(UnitAnimationType::Attack, Callback(&AttackState::OnAttackAnimDone));
    attackTimer = Cooldown();
    UnitAttackData->lastAttackTime = Now();
    ReportAttackDone();
}

void AttackState::OnAttackAnimDone() {
    if (!IsStateValid()) return;
    UnitController* unit = Unit().Get();
    const bool isCrit = Roll(statsState->CritChance());
    Code::Systems::BattleBus::Raise(Code::Events::OnUnitHit(
        unit->GetUnitRef(), targetEnemy, statsState->Attack(), statsState->AreaOfEffect(),
        statsState->AOEDamageMultiplier(), unit->IsEnemy(), isCrit, 0, targetPosition.XY()));
    Code::Systems::BattleBus::Raise(Code::Events::OnUnitAttackDone(unit->GetUnitRef()));
    if (unit->UnitData) {
        const auto& row = *unit->UnitData;
        const bool swordUnit = (row.type == UnitType::Footman && row.tier > 1) || row.type == UnitType::Horseman ||
                               row.type == UnitType::EnemyMelee;
        if (swordUnit && IsStateValid()) StateServices::PlaySound(SoundClipType::SwordHit);
    }
    if (Roll(statsState->DoubleAttackChance()) && targetEnemy.Get() && !UnitDead()) attackTimer = Cooldown() / 5.f;
}

bool AttackState::IsStateValid() {
    IDamageable* target = targetEnemy.Get();
    UnitController* unit = Unit().Get();
    if (!target || !unit || target->IsDead() || UnitDead()) return false;
    return statsState->Range() >= EdgeDistance(unit->UnitTransform().GetLocalPosition(),
                                               target->DamageableTransform().GetLocalPosition(),
                                               target->DamageableSize());
}

}  // namespace Code::Gameplay::Units
