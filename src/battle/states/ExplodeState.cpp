/*
 * Plays a single attack animation and, at its event, hits the opponents around the bomber and then
 * kills the bomber itself. The held target serves for facing, for starting the animation and for
 * validity, while the blast is centred on the bomber. Hits come first, then effect and sound, then
 * the bomber's own death, which is skipped if a hit already brought it about.
 */
#include "src/battle/states/ExplodeState.h"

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

void ExplodeState::OnEnter(const UnitStateData& data) {
    BaseUnitState::OnEnter(data);
    if (UnitController* unit = Unit().Get()) unit->SetAnimation(UnitAnimationType::Idle);
    TakeTarget(target, data.targetEnemy);
}

void ExplodeState::RefreshState(const UnitStateData& data) {
    BaseUnitState::RefreshState(data);
    TakeTarget(target, data.targetEnemy);
}

void ExplodeState::OnUpdateBehaviour(const AttackUpdateData&) {
    UnitController* unit = Unit().Get();
    // The flag stays unset while the unit or target is missing, so a later update can still start
    // the blast.
    if (attackRequested_ || !unit || !target.unit.Get() || UnitDead()) return;
    attackRequested_ = true;
    unit->SetAnimation(UnitAnimationType::Attack, Callback<&ExplodeState::OnAttackAnimDone>());
}

// IsStateValid is not asked here: once the animation has begun, the blast goes off even if the
// target has died or left the range.
void ExplodeState::OnAttackAnimDone() {
    UnitController* unit = Unit().Get();
    // A bomber killed before its blast has already had its death; it explodes no more.
    if (!unit || UnitDead()) return;
    // Damage, position and side are taken once, so handlers of the hits cannot change them for the
    // units still to be struck.
    const float damage = statsState->Attack();
    const engine::Vector3 position = unit->UnitTransform().GetPosition();
    const bool isEnemy = unit->IsEnemy();
    for (const auto& caught : StateServices::GetEnemiesInCircle(isEnemy, statsState->AreaOfEffect(), position)) {
        const bool isCrit = Roll(statsState->CritChance());
        // Each unit caught has its own critical roll. The area values are 0 because the circle
        // search has already gathered those within the area.
        BattleBus::Raise(Code::Events::OnUnitHit(unit->GetUnitRef(), caught, damage, 0.f, 0.f, isEnemy, isCrit, 0,
                                                 engine::Vector2::Zero()));
    }
    StateServices::SpawnEffect(VFXType::GrenadeExplode, "EnemyPosition", position, statsState->AreaOfEffect());
    StateServices::PlaySound(SoundClipType::Explosion);
    // A reflected hit during the blast may already have killed the bomber.
    if (UnitDead()) return;
    // Takes exactly the health that is left, so a bomber at 35 health deals itself 35.
    statsState->TakeSelfDamage(statsState->Health());
    engine::Ref<IDamageable> self = unit->GetUnitRef();
    BattleBus::Raise(Code::Events::OnUnitDeath(self, isEnemy, unit->enemyRewardPack, true, false));
}

bool ExplodeState::IsStateValid() { return TargetInReach(target.unit); }

}  // namespace Code::Gameplay::Units
