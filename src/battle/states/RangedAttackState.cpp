/*
 * Runs the shot cycle of ranged units: the timer runs out, AimAtTarget turns the visual and starts
 * the animation, and the animation's event fires the shot through AttackEnemy. What a shot does
 * depends on the unit: a priest heals, a unit with a projectile type spawns a projectile that
 * carries the damage, and the others raise the hit at once. The timer restarts at the aim, not at
 * the shot, and a double-attack roll shortens it. OnEnter must come before the first update, since
 * it sets the stats and timing record.
 */
#include "src/battle/states/RangedAttackState.h"

#include <cmath>
#include <memory>

#include "engine/core/FrameTime.h"
#include "engine/core/SmallBlocks.h"
#include "engine/core/Transform.h"
#include "src/battle/BattleBus.h"
#include "src/battle/states/StateServices.h"
#include "src/battle/states/UnitAttackData.h"
#include "src/battle/units/UnitController.h"
#include "src/battle/units/UnitVisualController.h"
#include "src/battle/effects/UnitProjectileData.h"
#include "src/core/events/AbilityEvents.h"
#include "src/core/events/ProjectileEvents.h"
#include "src/core/events/StatusEvents.h"
#include "src/core/events/UnitEvents.h"
#include "src/data/enums/UnitProjectileType.h"
#include "src/data/enums/UnitType.h"
#include "src/data/instances/UnitInstance.h"
#include "src/data/stats/UnitStatsState.h"

namespace Code::Gameplay::Units {

using Code::Data::GameplayData::SoundClipType;
using Code::Data::GameplayData::UnitProjectileType;
using Code::Data::GameplayData::UnitType;
using Code::Data::GameplayData::VFXType;
using Code::Systems::BattleBus;

namespace {
// Strengths handed to the push events of a cannon shot: the first for the target, the smaller
// second for the cannoneer's own recoil.
constexpr float kCannonPush = 4.f;
constexpr float kCannonRecoil = 2.5f;
}  // namespace

void RangedAttackState::OnEnter(const UnitStateData& data) {
    BaseUnitState::OnEnter(data);
    if (UnitController* unit = Unit().Get()) unit->SetAnimation(UnitAnimationType::Idle);
    TakeTarget(target, data.targetEnemy);
    attackTimer = EntryTimer(Cooldown());
}

void RangedAttackState::RefreshState(const UnitStateData& data) {
    BaseUnitState::RefreshState(data);
    TakeTarget(target, data.targetEnemy);
}

void RangedAttackState::AimAtTarget() {
    UnitController* unit = Unit().Get();
    // Reaim both renews the position and tells whether the target still exists. If it does not, no
    // animation starts and so no shot follows.
    if (!unit || !Reaim(target)) return;
    if (auto* visual = unit->UnitVisualController.Get()) visual->UpdateAimDirection(target.position);
    unit->SetAnimation(UnitAnimationType::Attack, Callback<&RangedAttackState::OnAttackAnimDone>());
}

void RangedAttackState::OnUpdateBehaviour(const AttackUpdateData& data) {
    ClampDepth(kMinY, kMaxY);
    if (attackTimer > 0.f) {
        attackTimer -= engine::FrameTime::DeltaTime();
        return;
    }
    // A ready attack-based ability takes this shot's place: no shot, the timer stays run out.
    if (data.AbilityTakesTheAttack() && target.unit.Get()) {
        if (UnitController* unit = Unit().Get()) {
            BattleBus::Raise(Code::Events::OnAttackTime(unit->GetUnitRef(), target.unit));
            return;
        }
    }
    if (target.unit.Get() && !UnitDead()) AimAtTarget();
    // Charged even when there was nothing to aim at, so a lost target delays the next try by a
    // whole cooldown.
    attackTimer = Cooldown();
    UnitAttackData->lastAttackTime = Now();
    ReportAttackDone();
}

void RangedAttackState::OnAttackAnimDone() {
    // The target may have died or left the range since the aim, and then the shot is dropped.
    // Passing also means that the unit and its stats exist below.
    if (!IsStateValid()) return;
    UnitController* unit = Unit().Get();
    if (Roll(statsState->DoubleProjectileChance())) {
        // On a successful roll the targets come from this search, which is asked for 2, and not
        // from the held target.
        for (const auto& other : StateServices::GetMultipleTargets(*unit, 2)) AttackEnemy(other);
    } else {
        AttackEnemy(target.unit);
    }
    BattleBus::Raise(Code::Events::OnUnitAttackDone(unit->GetUnitRef()));
    if (Roll(statsState->DoubleAttackChance()) && target.unit.Get() && !UnitDead()) {
        AimAtTarget();
        // Must follow the aim's decision to shoot again: at attack speed 2 the 0.5 s cooldown
        // becomes 0.25 s. The extra shot's event comes back here and rolls again, so shots can
        // chain.
        attackTimer = Cooldown() * 0.5f;
    }
    // Done after the shots above, so the value set for the catapult stays in place while they are
    // fired.
    if (unit->UnitData && unit->UnitData->type == UnitType::Catapult) unit->SetCatapultProjectile(std::nullopt);
}

void RangedAttackState::AttackEnemy(const engine::Ref<IDamageable>& shotAt) {
    UnitController* unit = Unit().Get();
    if (!unit || !unit->UnitData) return;
    const UnitType type = unit->UnitData->type;
    if (type == UnitType::Priest) {
        // The attack stat serves as the heal amount, cut to a whole number. Returning here keeps
        // priests from the pierce roll and from the projectile and hit code below.
        StateServices::HealNeededAllyUnit(static_cast<int32_t>(statsState->Attack()), *unit);
        BattleBus::Raise(Code::Events::OnUnitAttackDone(unit->GetUnitRef()));
        return;
    }
    // Rolled once per call, so two targets of a double shot get separate pierce rolls. The result
    // goes into the projectile's data or into the direct hit.
    const int32_t pierce = Roll(statsState->PierceChance()) ? 1 : 0;
    if (statsState->UnitProjectileType() != UnitProjectileType::None) {
        IDamageable* aimed = shotAt.Get();
        // An earlier shot of the same volley may have removed this target, and its position is
        // needed for the spawn event.
        if (!aimed) return;
        // A reused small block: archers shoot many times a second.
        auto data = std::allocate_shared<UnitProjectileData>(engine::detail::SmallBlockAllocator<UnitProjectileData>());
        // Damage and area are copied at the moment of firing. No critical roll is made on this
        // path; the direct hit further down makes its own.
        data->damage = statsState->Attack();
        data->areaOfEffect = statsState->AreaOfEffect();
        data->arcHeight = -1.f;
        data->isPassiveAbility = false;
        data->isEnemy = unit->IsEnemy();
        data->peircingCount = pierce;
        // The unit's own position is the fallback when it has no visual or the visual gives no
        // spawn point.
        engine::Vector3 spawn = unit->UnitTransform().GetPosition();
        if (auto* visual = unit->UnitVisualController.Get())
            if (engine::Transform* point = visual->GetProjectileSpawnPoint()) spawn = point->GetPosition();
        BattleBus::Raise(Code::Events::OnSpawnProjectile(statsState->UnitProjectileType(), shotAt, unit->GetUnitRef(),
                                                         spawn, aimed->DamageableTransform().GetPosition(), data));
        return;
    }
    IDamageable* own = target.unit.Get();
    if (!own) return;
    const engine::Vector3 targetWorld = own->DamageableTransform().GetPosition();
    // From here on the damage does not travel: the unit type just picks the effect, push or sound
    // that goes with an immediate hit, and other types hit without one.
    if (type == UnitType::Zeus || type == UnitType::LightningMage) {
        StateServices::SpawnEffect(VFXType::ThunderStormStrike, "UnitPosition", targetWorld);
    } else if (type == UnitType::Cannoneer) {
        const engine::Vector3 self = unit->UnitTransform().GetPosition();
        engine::Vector3 direction(targetWorld.x - self.x, targetWorld.y - self.y, 0.f);
        const float sqr = direction.x * direction.x + direction.y * direction.y;
        // Scales the direction to length 1, so distance does not change the push: an offset of (3,
        // 4) has the square 25 and becomes (0.6, 0.8). Two units at nearly the same spot push
        // along x instead of dividing by almost 0.
        direction = sqr < 0.001f ? engine::Vector3(1.f, 0.f, 0.f) : direction / std::sqrt(sqr);
        StateServices::PlaySound(SoundClipType::Cannon);
        BattleBus::Raise(Code::Events::OnPushEnemies(own->Unit()->GetUnitRef(), statsState, direction, kCannonPush));
        // The cannoneer is pushed the opposite way, so a shot along (0.6, 0.8) drives it along
        // (-0.6, -0.8).
        BattleBus::Raise(Code::Events::OnPushEnemies(unit->GetUnitRef(), statsState, -direction, kCannonRecoil));
    } else if (type == UnitType::Sniper) {
        StateServices::PlaySound(SoundClipType::SniperShot);
    }
    const bool isCrit = Roll(statsState->CritChance());
    // The position passed is the one last taken at a refresh or an aim, while the effect and the
    // push above use where the target stands now.
    BattleBus::Raise(Code::Events::OnUnitHit(unit->GetUnitRef(), target.unit, statsState->Attack(),
                                             statsState->AreaOfEffect(), statsState->AOEDamageMultiplier(),
                                             unit->IsEnemy(), isCrit, pierce, target.position.XY()));
}

bool RangedAttackState::IsStateValid() { return TargetInReach(target.unit); }

}  // namespace Code::Gameplay::Units
