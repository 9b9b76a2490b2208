/*
 * Flies one pooled shot from launch to hit and reports the result on the battle bus. SetData
 * resets the object for each launch and picks one of two modes by the pierce count. With a count
 * of 0 a tween carries the shot along an arc or curve, and Arrive returns it to the pool, plays
 * its effects and reports the aimed target. With a nonzero count OnFrame moves it in a straight
 * line and the trigger callback reports each enemy it passes through. Both modes end in
 * ReturnToPool, and the inFlight_ flag keeps late callbacks from acting on a shot that is already
 * over.
 */
#include "src/battle/effects/UnitProjectile.h"

#include <cmath>

#include "engine/core/FrameTime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/fx/LineRenderer.h"
#include "engine/motion/Tweens.h"
#include "engine/physics/Collider2D.h"
#include "engine/core/Log.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include <algorithm>
#include <any>

#include "src/battle/BattleBus.h"
#include "src/battle/MainGameplaySystem.h"
#include "src/battle/units/UnitController.h"
#include "src/battle/effects/ProjectileKind.h"
#include "src/battle/effects/UnitProjectileData.h"
#include "src/battle/effects/VFXSetupData.h"
#include "src/battle/effects/VFXSystem.h"
#include "src/core/events/ProjectileEvents.h"
#include "src/core/events/UnitEvents.h"
#include "src/data/enums/VFXType.h"
#include "src/data/stats/UnitStatsState.h"

namespace Code::Gameplay::Units {

using Code::Data::GameplayData::SoundClipType;
using Code::Data::GameplayData::StatusType;
using Code::Data::GameplayData::UnitProjectileType;
using Code::Systems::BattleBus;

namespace {

constexpr float kHurricaneGrowth = 1.2f;
constexpr float kHurricaneMaxScale = 5.f;

// Kinds that ignore the aim point and travel along positive x when they pierce, whichever side
// threw them. A Bolt does so only as a passive ability; otherwise it heads for its aim point.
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
    // A launch adds at most two tweens, one for turning and one for growth, and clearing the
    // vector keeps its capacity, so later launches need no new allocation.
    launchTweens_.reserve(2);
}

engine::LineRenderer* UnitProjectile::Trail() const { return trail.Get(); }

// The object is reused, so every field of the last shot has to be overwritten or reset here; a new
// per-shot field needs a line here too. The projectile must already stand at its launch point,
// because its current position is read as the start. A launch without data falls back to a default
// record.
void UnitProjectile::SetData(const Code::Events::OnSpawnProjectile& launch) {
    const UnitProjectileData defaults;
    const UnitProjectileData& data = launch.unitProjectileData ? *launch.unitProjectileData : defaults;
    // The previous flight and its turning and growing tweens are stopped before the fields change,
    // so none of them can move the new shot.
    flight_.Kill();
    StopLaunchTweens();
    statusList->clear();
    isPassiveAbility = data.isPassiveAbility;
    damage = data.damage;
    areaOfEffect = data.areaOfEffect;
    isEnemy = data.isEnemy;
    target = launch.target;
    thrower = launch.thrower;
    UnitController* throwerUnit = thrower.Get();
    // Without a thrower the stats are null, and the size multiplier, crit chance and burn chance
    // all read 0.
    unitStatsState = throwerUnit ? throwerUnit->statsState : nullptr;
    // An arc height of -1 in the data means the projectile's own arcHeight; any other value, 0
    // included, is taken as given.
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
    // Any nonzero pierce count selects straight flight with trigger hits, including -1, which sets
    // no limit on the units passed.
    usePhysicsMovement = basePierceAmount != 0;
    inFlight_ = true;

    // Each shot starts from the template's scale and orientation, not the last shot's.
    engine::Transform& t = GetTransform();
    t.SetLocalRotation(templateRotation_);
    t.SetLocalScale(templateScale_);
    if (projectileSizeMultiplier > 1.f || data.sizeMultiplier > 1.f) {
        // A multiplier of exactly 0 means there are no stats to read or they give 0, so the launch
        // data's size is used: 0 from the stats and 1.5 from the data give a scale of 1.5 on every
        // axis. This replaces the template's scale instead of multiplying it.
        const float factor = projectileSizeMultiplier == 0.f ? data.sizeMultiplier : projectileSizeMultiplier;
        t.SetLocalScale(engine::Vector3::One() * factor);
    }
    // Comes after the size factor so that it wins: a hurricane starts at 1 and gains its size in
    // OnFrame.
    if (unitProjectileType == UnitProjectileType::Hurricane) t.SetLocalScale(engine::Vector3::One());

    IDamageable* aimed = target.Get();
    const float size = aimed ? aimed->DamageableSize() : 0.f;
    // Raised by the target's size, so a piercing shot heads above the target's base point.
    const engine::Vector3 aimPoint = launch.targetPosition + engine::Vector3(0.f, size, 0.f);
    const engine::Vector3 position = t.GetPosition();
    // Piercing shots return from this block: they get no tween, launch sound or launch statuses,
    // and no OnProjectileSpawned is raised for them here. Their statuses are added on contact, in
    // OnProjectileHit.
    if (usePhysicsMovement) {
        if (FliesAlongX(unitProjectileType, isPassiveAbility)) {
            moveDirection = {1.f, 0.f, 0.f};
        } else {
            const engine::Vector3 d = aimPoint - position;
            // The length check avoids dividing by zero when the shot starts on its aim point.
            const float length = d.Magnitude();
            moveDirection = length > 0.00001f ? d / length : engine::Vector3::Zero();
        }
        FaceDirection(moveDirection);
        return;
    }
    const float distance = engine::Vector2::Distance(position.XY(), aimPoint.XY());
    // A distance of 12 at speed 6 gives 2 seconds. A speed of 0 or less gives a duration of 0
    // instead of a division by zero.
    const float duration = speed > 0.f ? distance / speed : 0.f;
    const ProjectileKind& kind = ProjectileKind::Of(unitProjectileType);
    if (kind.path == ProjectileKind::Path::None) {
        // A kind with no flight would stay on the field reporting nothing: the shot is refused.
        engine::Log::Warning("UnitProjectile: a {} cannot fly on an arc; the shot is dropped",
                             engine::EnumToName(unitProjectileType));
        // Listeners still get their spawn event, with an empty tween, and get it before the
        // projectile goes back to its pool.
        BattleBus::Raise(Code::Events::OnProjectileSpawned(engine::Ref<UnitProjectile>(this), engine::Tween()));
        ReturnToPool();
        return;
    }
    if (kind.launchSound != SoundClipType::None) Code::Systems::MainGameplaySystem::PlaySound(kind.launchSound);
    flight_ = StartFlight(engine::Vector3(targetPosition.x, targetPosition.y, 0.f), duration);
    // Raised after StartFlight so that the event can carry the running flight's handle.
    BattleBus::Raise(Code::Events::OnProjectileSpawned(engine::Ref<UnitProjectile>(this), flight_));
}

namespace {

engine::Vector3 UnitStep(engine::Vector3 from, engine::Vector3 to) {
    const engine::Vector3 d = to - from;
    const float length = d.Magnitude();
    return length > 0.00001f ? d / length : engine::Vector3::Zero();
}

}  // namespace

// Sets picture, turning, growth and statuses from the kind's table entry, then starts the path.
// The returned tween ends in Arrive. The duration applies to arcs and to the spins; a curve works
// out its own.
engine::Tween UnitProjectile::StartFlight(engine::Vector3 end, float duration) {
    using Turn = ProjectileKind::Turn;
    const ProjectileKind& kind = ProjectileKind::Of(unitProjectileType);
    engine::Transform& t = GetTransform();
    const engine::Vector3 start = t.GetPosition();

    if (kind.stonePicture)
        if (auto* picture = projectileSprite.Get()) {
            // A large stone that carries units wears the unit's sprite. An empty name leaves the
            // current picture in place.
            const std::string& look = unitProjectileType == UnitProjectileType::StoneLarge && unitCount >= 1
                                          ? unitSprite
                                          : stoneSprite;
            if (!look.empty()) picture->sprite = look;
        }
    switch (kind.turn) {
        case Turn::FaceEnd:
        case Turn::FaceEndFlipY: FaceDirection(UnitStep(start, end)); break;
        case Turn::FaceEndSpinFlipX:
            FaceDirection(UnitStep(start, end));
            // Four full turns over the flight, counted from the facing just set, so FaceDirection
            // has to run first.
            launchTweens_.push_back(engine::Tweens::LocalRotate(t, t.GetLocalRotation() + 1440.f, duration));
            break;
        // Two full turns in the opposite sense, with no facing set beforehand.
        case Turn::Spin: launchTweens_.push_back(engine::Tweens::LocalRotate(t, t.GetLocalRotation() - 720.f, duration)); break;
        case Turn::SpinPicture: {
            FaceDirection(UnitStep(start, end));
            engine::SpriteRenderer* picture = projectileSprite.Get();
            // Only the picture's node spins, so the root keeps facing the end point. Without a
            // picture the root itself is spun.
            engine::Transform& node = picture ? picture->GetTransform() : t;
            launchTweens_.push_back(engine::Tweens::LocalRotate(node, node.GetLocalRotation() + 720.f, duration));
            break;
        }
        default: break;
    }
    if (kind.grows) {
        // Overrides any size factor set by SetData. The growth to 2.5 takes half a second however
        // long the flight lasts.
        t.SetLocalScale(engine::Vector3::One());
        launchTweens_.push_back(engine::Tweens::Scale(t, 2.5f, 0.5f));
    }
    // Done before the path is chosen, so arcs and curves both carry their statuses. It relies on
    // the stats and size multiplier that SetData has already stored.
    AddLaunchStatuses();
    if (kind.path == ProjectileKind::Path::Curve) return StartCurve(end);

    arc_ = {start, end, _archHeight, kind.path == ProjectileKind::Path::FlatArc, kind.turn};
    // The path lives in the projectile: the step holds only the handle, so it needs no heap.
    engine::Ref<UnitProjectile> self(this);
    return engine::Tweens::Custom(duration,
                                  [self](float u, int) {
                                      if (UnitProjectile* p = self.Get()) p->StepArc(u);
                                  })
        .SetEase(engine::Ease::Linear)
        .SetTarget(*this)
        .OnComplete([self] {
            if (UnitProjectile* p = self.Get()) p->Arrive();
        });
}

// Places the shot for progress u from 0 to 1: a straight line plus a sine hump that is zero at
// both ends. From y 0 to y 2 with height 3, the midpoint is at y 1 + 3 = 4.
void UnitProjectile::StepArc(float u) {
    using Turn = ProjectileKind::Turn;
    const ArcFlight& arc = arc_;
    engine::Transform& tr = GetTransform();
    const engine::Vector3 before = tr.GetPosition();
    engine::Vector3 at = arc.start + (arc.end - arc.start) * u +
                         engine::Vector3(0.f, 1.f, 0.f) * (std::sin(engine::Mathf::PI * u) * arc.height);
    // A flat arc keeps the depth the shot already has instead of moving towards the end point's z.
    if (arc.keepDepth) at.z = before.z;
    tr.SetPosition(at);
    if (arc.turn == Turn::FaceTravel) {
        // Must compare with the position read before the move. A step too short to give a
        // direction leaves the rotation as it was.
        FaceDirection(UnitStep(before, at));
    } else if (arc.turn == Turn::FaceEndFlipY || arc.turn == Turn::FaceEndSpinFlipX) {
        // The sign changes on every step, so the picture is mirrored on alternate steps while its
        // size stays the same.
        engine::Vector3 scale = tr.GetLocalScale();
        if (arc.turn == Turn::FaceEndFlipY) scale.y = -scale.y;
        else scale.x = -scale.x;
        tr.SetLocalScale(scale);
    }
}

// Builds a quadratic curve whose control point lies beside the middle of the straight line, on a
// random side. From (0, 0) to (20, 0) the side offset is 8 and the forward shift 3, so the control
// point is (13, 8) or (13, -8).
engine::Tween UnitProjectile::StartCurve(engine::Vector3 end) {
    const engine::Vector3 launch = GetTransform().GetPosition();
    const engine::Vector2 o = launch.XY();
    const engine::Vector2 target = end.XY();
    const float d = engine::Vector2::Distance(o, target);
    engine::Vector2 dir = d > 0.00001f ? (target - o) / d : engine::Vector2::Zero();
    // When start and target coincide there is no direction; using the x axis still gives a control
    // point 6 units to the side, so the shot swings out and back.
    if (dir.SqrMagnitude() < 1e-10f) dir = {1.f, 0.f};
    float side = std::clamp(d * 0.4f, 6.f, 22.f);
    if (engine::Random::Range(0.f, 1.f) < 0.5f) side = -side;
    const float ahead = std::min(d * 0.15f, 4.f);
    const engine::Vector2 k = o + (target - o) * 0.5f + engine::Vector2(-dir.y, dir.x) * side + dir * ahead;
    curveControlPoint_ = k;
    // The time depends on the sideways bulge, not on speed: 0.4 seconds at an offset of 6, 0.4125
    // at 8 and 0.5 at 22.
    const float duration = 0.4f + 0.1f * std::clamp((std::fabs(side) - 6.f) / 16.f, 0.f, 1.f);
    // The launch depth is held for the whole curve; the end point's z is not used.
    curveZ_ = launch.z;
    curveStart_ = o;
    curveEnd_ = target;
    engine::Ref<UnitProjectile> self(this);
    return engine::Tweens::Custom(duration,
                                  [self](float t, int) {
                                      if (UnitProjectile* p = self.Get()) p->StepCurve(t);
                                  })
        .SetEase(engine::Ease::Linear)
        .SetTarget(*this)
        .OnComplete([self] {
            if (UnitProjectile* p = self.Get()) p->Arrive();
        });
}

void UnitProjectile::StepCurve(float t) {
    const engine::Vector2 o = curveStart_;
    const engine::Vector2 k = curveControlPoint_;
    const engine::Vector2 target = curveEnd_;
    const float u = std::clamp(t, 0.f, 1.f);
    // The weights always sum to 1. Halfway they are 1/4, 1/2 and 1/4, so the path from (0, 0) to
    // (20, 0) with control point (13, 8) passes through (11.5, 4).
    const engine::Vector2 at = o * ((1.f - u) * (1.f - u)) + k * (2.f * u * (1.f - u)) + target * (u * u);
    GetTransform().SetPosition(engine::Vector3(at.x, at.y, curveZ_));
    // The curve's derivative, which is the direction of travel at this moment.
    engine::Vector2 h = (k - o) * (2.f * (1.f - t)) + (target - k) * (2.f * t);
    // The derivative can vanish, as it does halfway when start and target coincide. The straight
    // line to the target then stands in, and if that has no length either, the last rotation is
    // kept.
    if (h.SqrMagnitude() <= 0.0001f) h = target - o;
    const float length = h.Magnitude();
    if (length <= 0.00001f) return;
    // Its own up axis along the heading.
    GetTransform().SetRotation(std::atan2(h.y, h.x) * engine::Mathf::Rad2Deg - 90.f);
}

// Fills the list that the hit event later carries. It appends only, so it relies on SetData having
// emptied the list.
void UnitProjectile::AddLaunchStatuses() {
    const ProjectileKind& kind = ProjectileKind::Of(unitProjectileType);
    if (kind.poison) statusList->push_back(StatusType::Poison);
    if (kind.burnRoll) {
        const float inferno = unitStatsState ? unitStatsState->Inferno() : 0.f;
        // Inferno is a fraction: 0.25 lets rolls up to 25 out of 100 add Burn.
        if (engine::Random::Range(0.f, 100.f) <= inferno * 100.f) statusList->push_back(StatusType::Burn);
    }
    // IfBig stuns only when the thrower's stats enlarge the shot; a size given by the launch data
    // alone does not count.
    if (kind.stun == ProjectileKind::Stun::Always ||
        (kind.stun == ProjectileKind::Stun::IfBig && projectileSizeMultiplier > 1.f))
        statusList->push_back(StatusType::Stun);
    if (kind.freeze) statusList->push_back(StatusType::Freeze);
}

// The chance is a fraction, so 0.3 passes on rolls up to 30. The guaranteed flag counts only if
// the caller allows it, and the random roll is made either way.
bool UnitProjectile::RollCrit(bool honourGuaranteed) const {
    const float chance = unitStatsState ? unitStatsState->CritChance() : 0.f;
    const bool rolled = engine::Random::Range(0.f, 100.f) <= chance * 100.f;
    return rolled || (honourGuaranteed && guaranteedCrit);
}

// Follows a target that has moved since launch; once the target is gone, the launch's target point
// is used at depth 0.
engine::Vector3 UnitProjectile::TargetPositionNow() const {
    if (IDamageable* aimed = target.Get()) return aimed->DamageableTransform().GetPosition();
    return engine::Vector3(targetPosition.x, targetPosition.y, 0.f);
}

// Reports the target aimed at, whatever the shot may have touched, along with the launch's target
// point. OnProjectileHit builds its own event for piercing hits.
void UnitProjectile::Report(bool honoursGuaranteedCrit) {
    const bool isCrit = RollCrit(honoursGuaranteedCrit);
    const bool hurricane = unitProjectileType == UnitProjectileType::Hurricane;
    const bool poisonWave = unitProjectileType == UnitProjectileType::PoisonWave;
    BattleBus::Raise(Code::Events::OnProjectileHit(
        unitStatsState, thrower, target, damage, areaOfEffect, isEnemy, statusList, isCrit,
        engine::Vector3(targetPosition.x, targetPosition.y, 0.f),
        hurricane ? UnitProjectileType::Hurricane : UnitProjectileType::None, poisonWave ? statusValues.first : 0.f,
        poisonWave ? statusValues.second : 0.f));
}

// Raises one spawn request per carried unit. With a target, the position is local to the parent
// sent along, so the two must stay together; without one, the parent is empty and the launch's
// target point is used.
void UnitProjectile::FieldUnits() {
    engine::Ref<engine::Transform> parent;
    engine::Vector2 position = targetPosition;
    if (IDamageable* aimed = target.Get()) {
        engine::Transform& root = aimed->DamageableTransform();
        if (engine::Transform* above = root.GetParent()) parent = engine::Ref<engine::Transform>(above);
        position = root.GetLocalPosition().XY();
    }
    for (int32_t i = 0; i < unitCount; ++i)
        BattleBus::Raise(Code::Events::OnSpawnNewUnit(unitID, parent, position, 0.f, false, false, {}));
}

void UnitProjectile::Arrive() {
    // A completion that comes after the shot was returned is ignored, so nothing is reported
    // twice.
    if (!inFlight_) return;
    // This runs from the flight's own completion, so the handle is dropped first and the Kill in
    // ReturnToPool has no finished tween to act on.
    flight_ = {};
    ReturnToPool();
    // The shot is back in its pool; what follows is built from its fields as they are now.
    using Code::Data::GameplayData::VFXType;
    using Code::Systems::MainGameplaySystem;
    // Cases that break go on to the shared Report at the end; cases that return have reported for
    // themselves or raise no hit at all.
    const ProjectileKind& kind = ProjectileKind::Of(unitProjectileType);
    const auto effect = [](VFXType type, const char* key, engine::Vector3 at) {
        if (Code::Systems::VFXSystem* vfx = Code::Systems::VFXSystem::Instance)
            vfx->SpawnVFX(type, Code::Systems::VFXSetupData{{key, std::any(at)}});
    };
    // The fire and orb kinds: their hit sound, then their effect where the target stands.
    const auto fireHit = [&](VFXType type) {
        MainGameplaySystem::PlaySound(SoundClipType::FireballHit);
        effect(type, "ExplosionPosition", TargetPositionNow());
    };
    const bool ally = !isEnemy;
    switch (unitProjectileType) {
        case UnitProjectileType::Snowball:
            MainGameplaySystem::PlaySound(SoundClipType::SnowBallHit);
            break;
        case UnitProjectileType::Fireball: fireHit(VFXType::FireballExplosion); break;
        case UnitProjectileType::GoblinFireball: fireHit(VFXType::FireballHit); break;
        case UnitProjectileType::DemonFireball:
        case UnitProjectileType::BlueOrb:
        case UnitProjectileType::ShamanOrb:
        case UnitProjectileType::ArcaneOrb:
        case UnitProjectileType::ArcaneShot: fireHit(VFXType::ArcaneOrbHit); break;
        case UnitProjectileType::NatureShot: fireHit(VFXType::NatureShotExplosion); break;
        case UnitProjectileType::Stone:
            // Passing false means that a guaranteed crit has no effect for this kind; only the
            // random roll counts.
            Report(false);
            if (ally) MainGameplaySystem::PlaySound(SoundClipType::StoneHit);
            return;
        case UnitProjectileType::ExtraLargeStone:
        case UnitProjectileType::Rock:
            effect(VFXType::CatapultHit, "ExplosionPosition", TargetPositionNow());
            Report(false);
            if (ally) MainGameplaySystem::PlaySound(SoundClipType::CatapultHit);
            return;
        case UnitProjectileType::StoneLarge:
            effect(VFXType::CatapultHit, "ExplosionPosition", TargetPositionNow());
            if (ally) MainGameplaySystem::PlaySound(SoundClipType::CatapultHit);
            // A large stone carrying units puts them on the field instead of reporting a hit. An
            // empty one breaks and reports like the other kinds.
            if (unitCount >= 1) {
                FieldUnits();
                return;
            }
            break;
        case UnitProjectileType::RedBomb:
            effect(VFXType::GrenaiderExplosion, "ExplosionPosition", TargetPositionNow() + engine::Vector3(0.f, 1.5f, 0.f));
            MainGameplaySystem::PlaySound(SoundClipType::Explosion);
            break;
        case UnitProjectileType::PirateBarrel:
            if (Code::Systems::VFXSystem* vfx = Code::Systems::VFXSystem::Instance)
                vfx->SpawnVFX(VFXType::GrenadeExplode,
                              Code::Systems::VFXSetupData{
                                  {"EnemyPosition", std::any(engine::Vector3(targetPosition.x, targetPosition.y, 10.f))},
                                  {"AreaOfEffect", std::any(areaOfEffect)}});
            MainGameplaySystem::PlaySound(SoundClipType::Explosion);
            engine::Haptics::Play(engine::HapticPreset::MediumImpact);
            Report(false);
            BattleBus::Raise(Code::Events::OnCameraShaked(0.2f, 0.35f));
            return;
        case UnitProjectileType::PoisonWisp:
            effect(VFXType::NatureShotExplosion, "ExplosionPosition", TargetPositionNow());
            break;
        default: break;
    }
    Report(kind.honoursGuaranteedCrit);
}

// Clearing the handles as well lets the next launch start with an empty list.
void UnitProjectile::StopLaunchTweens() {
    for (engine::Tween& tween : launchTweens_) tween.Kill(false);
    launchTweens_.clear();
}

// Ends the shot in either mode and may be called repeatedly: only the first call after a launch
// gets past the flag. A projectile that no pool has lent out is stopped but handed to nobody.
void UnitProjectile::ReturnToPool() {
    piercedTargets_.clear();
    if (!inFlight_) return;
    // Cleared before the tweens are killed, so an Arrive reached while they stop returns at its
    // first check.
    inFlight_ = false;
    usePhysicsMovement = false;
    StopLaunchTweens();
    flight_.Kill();
    flight_ = {};
    // Once per lending; the callback stays for the projectile's next one.
    if (!lentByPool) return;
    lentByPool = false;
    if (OnReturnToPool) OnReturnToPool(*this);
}

void UnitProjectile::SetColor(engine::Color color) {
    if (auto* sprite = projectileSprite.Get()) sprite->color = color;
}

void UnitProjectile::ClearTrail() {
    if (auto* line = trail.Get()) line->SetPositionCount(0);
}

// Turns the x axis along the direction: (0, 1) gives 90 degrees. A direction of almost zero length
// is ignored, so callers may pass the zero vector.
void UnitProjectile::FaceDirection(engine::Vector3 direction) {
    if (direction.x * direction.x + direction.y * direction.y + direction.z * direction.z < 1e-10f) return;
    GetTransform().SetRotation(std::atan2(direction.y, direction.x) * engine::Mathf::Rad2Deg);
}

// Moves piercing shots only; arcs and curves are driven by their tweens.
void UnitProjectile::OnFrame() {
    if (!inFlight_ || !usePhysicsMovement) return;
    engine::Transform& t = GetTransform();
    const float dt = engine::FrameTime::DeltaTime();
    t.SetPosition(t.GetPosition() + moveDirection * (speed * dt));
    if (unitProjectileType == UnitProjectileType::Hurricane) {
        const engine::Vector3 s = t.GetLocalScale();
        const float grow = kHurricaneGrowth * dt;
        // Growth stops at the last step that stays within the cap, so the scale never passes 5.
        if (s.x + grow <= kHurricaneMaxScale) t.SetLocalScale({s.x + grow, s.y + grow, s.z + grow});
    }
    if (engine::Camera* camera = engine::Camera::Main()) {
        const engine::Vector3 v = camera->WorldToViewportPoint(t.GetPosition());
        // The view spans 0 to 1 on both axes, so a shot is returned once it is more than a tenth
        // of the screen beyond any edge. For a shot with unlimited pierce this is what ends the
        // flight here.
        if (v.x < -0.1f || v.x > 1.1f || v.y < -0.1f || v.y > 1.1f) ReturnToPool();
    }
}

void UnitProjectile::OnTriggerEnter(engine::Collider2D& other) {
    if (!inFlight_ || !usePhysicsMovement) return;
    UnitController* unit = other.GetObject().GetComponentInParent<UnitController>();
    UnitController* throwerUnit = thrower.Get();
    if (!unit || unit == throwerUnit) return;
    // If the thrower is gone, the side stored at launch decides who counts as an enemy.
    const bool throwerIsEnemy = throwerUnit ? throwerUnit->IsEnemy() : isEnemy;
    // A unit already hit is skipped, so several colliders or a second contact cannot make one shot
    // hit it twice.
    if (unit->IsEnemy() == throwerIsEnemy || piercedTargets_.contains(unit)) return;
    OnProjectileHit(*unit);
}

void UnitProjectile::OnProjectileHit(IDamageable& hitUnit) {
    UnitController* hit = hitUnit.Unit();
    if (!hit) return;
    piercedTargets_.insert(hit);
    // The first branch goes by the thrower's projectile kind in its stats, not by this
    // projectile's own kind, and takes precedence over the branches below it.
    const UnitProjectileType throwerKind =
        unitStatsState ? unitStatsState->UnitProjectileType() : UnitProjectileType::None;
    engine::Vector3 position = hitUnit.DamageableTransform().GetPosition();
    UnitProjectileType reportedKind = UnitProjectileType::None;
    std::pair<float, float> values{0.f, 0.f};
    bool isCrit;
    if (throwerKind == UnitProjectileType::BallistaBolt) {
        if (isPassiveAbility) statusList->push_back(StatusType::Push);
        isCrit = RollCrit(false);
    } else if (unitProjectileType == UnitProjectileType::PoisonWave) {
        statusList->push_back(StatusType::Poison);
        // A poison wave reports the launch's target point instead of the place of contact, and
        // passes on the status values from its launch data.
        position = engine::Vector3(targetPosition.x, targetPosition.y, 0.f);
        reportedKind = UnitProjectileType::PoisonWave;
        values = statusValues;
        // The only piercing branch in which a guaranteed crit counts.
        isCrit = RollCrit(true);
    } else if (unitProjectileType == UnitProjectileType::Hurricane) {
        reportedKind = UnitProjectileType::Hurricane;
        isCrit = RollCrit(false);
    } else {
        if (projectileSizeMultiplier > 1.f) statusList->push_back(StatusType::Stun);
        isCrit = RollCrit(false);
    }
    // The event names the unit touched, which need not be the target the shot was aimed at.
    engine::Ref<IDamageable> hitRef = hit->GetUnitRef();
    BattleBus::Raise(Code::Events::OnProjectileHit(unitStatsState, thrower, hitRef, damage, areaOfEffect, isEnemy,
                                                   statusList, isCrit, position, reportedKind, values.first,
                                                   values.second));
    ++currentPierce;
    // A count of 2 lets the shot pass two units and returns it on the third hit; -1 never ends it
    // here.
    if (basePierceAmount != -1 && currentPierce > basePierceAmount) ReturnToPool();
}

}  // namespace Code::Gameplay::Units
