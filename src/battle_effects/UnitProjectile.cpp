/*
 * Launches a pooled shot and moves it in one of two ways, chosen by the pierce count. With a count
 * of 0, SetData starts a tween along an arc and Arrive reports a single hit; with another count,
 * OnFrame moves the shot in a straight line and OnTriggerEnter passes opposing units to
 * OnProjectileHit. Both ways report over BattleBus and end in ReturnToPool, where inFlight_ lets
 * only the first call of a launch hand the shot back. OnCreated must run before SetData, since
 * launches restore the scale and rotation it captured.
 */
#include "src/battle_effects/UnitProjectile.h"

#include <cmath>

#include "engine/core/FrameTime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/fx/LineRenderer.h"
#include "engine/motion/Tweens.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "src/battle/BattleBus.h"
#include "src/battle/units/UnitController.h"
#include "src/battle_effects/UnitProjectileData.h"
#include "src/core/events/ProjectileEvents.h"
#include "src/core/events/UnitEvents.h"
#include "src/data/stats/UnitStatsState.h"

namespace Code::Gameplay::Units {

using Code::Data::GameplayData::StatusType;
using Code::Data::GameplayData::UnitProjectileType;
using Code::Systems::BattleBus;

namespace {

// Scale units added per second: from the launch scale of 1, a hurricane needs about 3.3 seconds to
// come near the cap of 5.
constexpr float kHurricaneGrowth = 1.2f;
constexpr float kHurricaneMaxScale = 5.f;

// The kinds listed here ignore the aim point and fly towards +x whoever threw them; a Bolt does so
// only as a passive ability. SetData asks this only for straight flights.
bool FliesAlongX(UnitProjectileType kind, bool isPassiveAbility) {
    switch (kind) {
        case UnitProjectileType::Spear:
        case UnitProjectileType::AirSlice:
        case UnitProjectileType::Hurricane:
        case UnitProjectileType::PoisonWave:
        case UnitProjectileType::Shockwave: return true;
        case UnitProjectileType::Bolt: return isPassiveAbility;
        default: return false;
    }
}

}  // namespace

void UnitProjectile::OnCreated() {
    // The template's own look, which every launch starts from.
    templateScale_ = GetTransform().GetLocalScale();
    templateRotation_ = GetTransform().GetLocalRotation();
}

engine::LineRenderer* UnitProjectile::Trail() const { return trail.Get(); }

void UnitProjectile::SetData(const Code::Events::OnSpawnProjectile& launch) {
    const UnitProjectileData defaults;
    const UnitProjectileData& data = launch.unitProjectileData ? *launch.unitProjectileData : defaults;
    // A tween left from an earlier launch would go on writing the position of this one.
    flight_.Kill();
    // Hits append to this list during a flight, so without the clear the last launch's statuses
    // would be reported again.
    statusList->clear();
    isPassiveAbility = data.isPassiveAbility;
    damage = data.damage;
    areaOfEffect = data.areaOfEffect;
    isEnemy = data.isEnemy;
    target = launch.target;
    thrower = launch.thrower;
    UnitController* throwerUnit = thrower.Get();
    unitStatsState = throwerUnit ? throwerUnit->statsState : nullptr;
    // An arc height of exactly -1 selects the shot's own arcHeight; 0 is a real value and gives a
    // flat flight.
    _archHeight = data.arcHeight == -1.f ? arcHeight : data.arcHeight;
    unitID = data.unitID;
    unitCount = data.unitCount;
    unitSprite = data.unitSprite;
    guaranteedCrit = data.guaranteedCrit;
    statusValues = data.statusValues;
    basePierceAmount = data.peircingCount;
    targetPosition = launch.targetPosition.XY();
    currentPierce = 0;
    piercedTargets_.clear();
    projectileSizeMultiplier = unitStatsState ? unitStatsState->ProjectileSize() : 0.f;
    usePhysicsMovement = basePierceAmount != 0;
    inFlight_ = true;

    // Each shot starts from the template's scale and orientation, not the last shot's.
    engine::Transform& t = GetTransform();
    t.SetLocalRotation(templateRotation_);
    t.SetLocalScale(templateScale_);
    // The factor replaces the template's scale instead of multiplying it. The thrower's multiplier
    // wins unless it is 0, as it is without stats: 1.5 from the stats and 2 from the data give
    // 1.5, while no stats and 2 from the data give 2.
    if (projectileSizeMultiplier > 1.f || data.sizeMultiplier > 1.f) {
        const float factor = projectileSizeMultiplier == 0.f ? data.sizeMultiplier : projectileSizeMultiplier;
        t.SetLocalScale(engine::Vector3::One() * factor);
    }
    // A hurricane starts at 1 whatever the multipliers say, because OnFrame grows it from there.
    if (unitProjectileType == UnitProjectileType::Hurricane) t.SetLocalScale(engine::Vector3::One());

    IDamageable* aimed = target.Get();
    const float size = aimed ? aimed->DamageableSize() : 0.f;
    // The raised point steers aimed straight flights and sets the arc's travel time; the arc
    // itself ends at targetPosition.
    const engine::Vector3 aimPoint = launch.targetPosition + engine::Vector3(0.f, size, 0.f);
    const engine::Vector3 position = t.GetPosition();
    if (usePhysicsMovement) {
        if (FliesAlongX(unitProjectileType, isPassiveAbility)) {
            moveDirection = {1.f, 0.f, 0.f};
        } else {
            const engine::Vector3 d = aimPoint - position;
            const float length = d.Magnitude();
            // A shot launched right on its aim point has no direction; the zero vector avoids a
            // division by zero and makes FaceDirection keep the rotation.
            moveDirection = length > 0.00001f ? d / length : engine::Vector3::Zero();
        }
        FaceDirection(moveDirection);
        return;
    }
    const float distance = engine::Vector2::Distance(position.XY(), aimPoint.XY());
    // A distance of 10 at speed 5 takes 2 seconds; a speed of 0 or less gives a duration of 0
    // instead of a division by zero.
    StartArc(speed > 0.f ? distance / speed : 0.f);
    // Raised after StartArc because the event carries the new flight_; straight flights have
    // already returned above and don't raise it.
    BattleBus::Raise(Code::Events::OnProjectileSpawned(engine::Ref<UnitProjectile>(this), flight_));
}

void UnitProjectile::StartArc(float duration) {
    const engine::Vector3 start = GetTransform().GetPosition();
    const engine::Vector3 end(targetPosition.x, targetPosition.y, 0.f);
    const float height = _archHeight;
    // The tween's callbacks hold a Ref and check it on each call, so they do nothing once the
    // projectile is gone.
    engine::Ref<UnitProjectile> self(this);
    flight_ = engine::Tweens::Custom(duration,
                                     [self, start, end, height](float t, int) {
                                         UnitProjectile* p = self.Get();
                                         if (!p) return;
                                         // A straight line plus a sine hump: a height of 2 adds 0
                                         // at t = 0, 2 at t = 0.5 and 0 again at t = 1.
                                         const engine::Vector3 at = start + (end - start) * t +
                                                                    engine::Vector3(0.f, 1.f, 0.f) *
                                                                        (std::sin(engine::Mathf::PI * t) * height);
                                         p->GetTransform().SetPosition(at);
                                     })
                  .SetEase(engine::Ease::Linear)
                  .SetTarget(*this)
                  .OnComplete([self] {
                      if (UnitProjectile* p = self.Get()) p->Arrive();
                  });
}

// CritChance is a fraction, so 0.25 succeeds on rolls up to 25 out of 100. guaranteedCrit counts
// only when the caller asks for it, as Arrive and the poison wave branch do.
bool UnitProjectile::RollCrit(bool honourGuaranteed) const {
    const float chance = unitStatsState ? unitStatsState->CritChance() : 0.f;
    const bool rolled = engine::Random::Range(0.f, 100.f) <= chance * 100.f;
    return rolled || (honourGuaranteed && guaranteedCrit);
}

void UnitProjectile::Arrive() {
    if (!inFlight_) return;
    // The tween is just completing; dropping its handle first leaves the Kill in ReturnToPool
    // nothing to act on.
    flight_ = {};
    ReturnToPool();
    // The shot is back in its pool; the report is built from its fields as they are now.
    const bool isCrit = RollCrit(true);
    const bool hurricane = unitProjectileType == UnitProjectileType::Hurricane;
    const bool poisonWave = unitProjectileType == UnitProjectileType::PoisonWave;
    BattleBus::Raise(Code::Events::OnProjectileHit(
        unitStatsState, thrower, target, damage, areaOfEffect, isEnemy, statusList, isCrit,
        engine::Vector3(targetPosition.x, targetPosition.y, 0.f),
        hurricane ? UnitProjectileType::Hurricane : UnitProjectileType::None, poisonWave ? statusValues.first : 0.f,
        poisonWave ? statusValues.second : 0.f));
}

void UnitProjectile::ReturnToPool() {
    piercedTargets_.clear();
    if (!inFlight_) return;
    inFlight_ = false;
    usePhysicsMovement = false;
    flight_.Kill();
    flight_ = {};
    // The callback is moved out before it runs, so it fires once per launch and may store a new
    // one on this shot without having it erased here. It runs last, when the flight state is
    // already cleared.
    auto callback = std::move(OnReturnToPool);
    OnReturnToPool = nullptr;
    if (callback) callback(*this);
}

void UnitProjectile::SetColor(engine::Color color) {
    if (auto* sprite = projectileSprite.Get()) sprite->color = color;
}

void UnitProjectile::ClearTrail() {
    if (auto* line = trail.Get()) line->SetPositionCount(0);
}

void UnitProjectile::FaceDirection(engine::Vector3 direction) {
    // A direction shorter than 0.00001 keeps the current rotation, where atan2 would turn the shot
    // to 0. Otherwise +x is 0 degrees and +y is 90.
    if (direction.x * direction.x + direction.y * direction.y + direction.z * direction.z < 1e-10f) return;
    GetTransform().SetRotation(std::atan2(direction.y, direction.x) * engine::Mathf::Rad2Deg);
}

void UnitProjectile::OnFrame() {
    if (!inFlight_ || !usePhysicsMovement) return;
    engine::Transform& t = GetTransform();
    const float dt = engine::FrameTime::DeltaTime();
    t.SetPosition(t.GetPosition() + moveDirection * (speed * dt));
    if (unitProjectileType == UnitProjectileType::Hurricane) {
        const engine::Vector3 s = t.GetLocalScale();
        const float grow = kHurricaneGrowth * dt;
        // A step that would pass the cap is skipped whole. Testing x is enough, since the launch
        // sets all three axes to 1 and they grow together.
        if (s.x + grow <= kHurricaneMaxScale) t.SetLocalScale({s.x + grow, s.y + grow, s.z + grow});
    }
    if (engine::Camera* camera = engine::Camera::Main()) {
        const engine::Vector3 v = camera->WorldToViewportPoint(t.GetPosition());
        // Viewport coordinates run from 0 to 1 across the view, so the shot goes back once it is a
        // tenth of the view beyond an edge. Without a main camera this check is skipped.
        if (v.x < -0.1f || v.x > 1.1f || v.y < -0.1f || v.y > 1.1f) ReturnToPool();
    }
}

void UnitProjectile::OnTriggerEnter(engine::Collider2D& other) {
    if (!inFlight_ || !usePhysicsMovement) return;
    UnitController* unit = other.GetObject().GetComponentInParent<UnitController>();
    UnitController* throwerUnit = thrower.Get();
    if (!unit || unit == throwerUnit) return;
    // The thrower may be gone while its shot still flies; the side stored at launch then stands
    // in.
    const bool throwerIsEnemy = throwerUnit ? throwerUnit->IsEnemy() : isEnemy;
    // Units on the thrower's side are passed through, and a unit already hit is ignored, so
    // several colliders on one unit count as one hit.
    if (unit->IsEnemy() == throwerIsEnemy || piercedTargets_.contains(unit)) return;
    OnProjectileHit(*unit);
}

void UnitProjectile::OnProjectileHit(IDamageable& hitUnit) {
    UnitController* hit = hitUnit.Unit();
    if (!hit) return;
    piercedTargets_.insert(hit);
    const UnitProjectileType throwerKind =
        unitStatsState ? unitStatsState->UnitProjectileType() : UnitProjectileType::None;
    engine::Vector3 position = hitUnit.DamageableTransform().GetPosition();
    UnitProjectileType reportedKind = UnitProjectileType::None;
    std::pair<float, float> values{0.f, 0.f};
    bool isCrit;
    // The kind in the thrower's stats is tested before the shot's own kind, so this branch also
    // takes a poison wave or hurricane from such a thrower.
    if (throwerKind == UnitProjectileType::BallistaBolt) {
        if (isPassiveAbility) statusList->push_back(StatusType::Push);
        isCrit = RollCrit(false);
    } else if (unitProjectileType == UnitProjectileType::PoisonWave) {
        statusList->push_back(StatusType::Poison);
        // A poison wave is reported at the launch's target position, not where the struck unit
        // stands.
        position = engine::Vector3(targetPosition.x, targetPosition.y, 0.f);
        reportedKind = UnitProjectileType::PoisonWave;
        values = statusValues;
        isCrit = RollCrit(true);
    } else if (unitProjectileType == UnitProjectileType::Hurricane) {
        reportedKind = UnitProjectileType::Hurricane;
        isCrit = RollCrit(false);
    } else {
        // Only a multiplier from the thrower's stats adds the stun; a size given in the launch
        // data doesn't.
        if (projectileSizeMultiplier > 1.f) statusList->push_back(StatusType::Stun);
        isCrit = RollCrit(false);
    }
    engine::Ref<IDamageable> hitRef = hit->GetUnitRef();
    BattleBus::Raise(Code::Events::OnProjectileHit(unitStatsState, thrower, hitRef, damage, areaOfEffect, isEnemy,
                                                   statusList, isCrit, position, reportedKind, values.first,
                                                   values.second));
    ++currentPierce;
    // A pierce count of 2 lets the shot pass two units and returns it on the third hit, as 3 > 2.
    // With -1 there is no limit, and the view check in OnFrame ends the flight.
    if (basePierceAmount != -1 && currentPierce > basePierceAmount) ReturnToPool();
}

}  // namespace Code::Gameplay::Units
