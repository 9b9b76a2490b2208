/*
 * Runs the volley as a chain of delayed calls: cast animation, start delay, then one scheduled
 * call per damage tick until the count runs out. What the rain needs later, the owner's position
 * and data row, is stored when the animation ends, because the owner may die before the last tick.
 * The calls are scheduled for the length of the battle rather than the owner's life, and
 * isArrowRainActive is the switch they check before going on.
 */
#include "src/abilities/passive/ArrowRain.h"

#include <any>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "src/battle/MainGameplaySystem.h"
#include "src/battle/effects/VFXObject.h"
#include "src/battle/effects/VFXSystem.h"
#include "src/battle/units/UnitController.h"
#include "src/data/instances/UnitInstance.h"

namespace Code::Gameplay::Units::PassiveAbilities {

using Code::Data::GameplayData::VFXType;
using Code::Systems::VFXPlacement;

namespace {
constexpr float kStartDelay = 1.f;
constexpr float kFadeOut = 0.5f;
}  // namespace

ArrowRain::ArrowRain(Code::Data::GameplayData::PassiveAbility ability, float cooldown, engine::Ref<UnitController> unit,
                     float damageMultiplier, int tickCount, float firstCooldown)
    : ScheduledPassiveAbility(ability, std::move(unit), cooldown, firstCooldown),
      baseDamageMultiplier(damageMultiplier),
      totalDamageTickCount(tickCount) {
    // Ready at once, so the first cast does not wait for a cooldown.
    IsReadyToExecuted = true;
}

void ArrowRain::ExecuteAbility() {
    UnitController* owner = Owner();
    if (!owner) return;
    // The volley is loosed from the animation's callback, so nothing rains if that callback never
    // comes.
    owner->SetAnimation(UnitAnimationType::Special, Guard([this] { OnAttackAnimDone(); }));
    IsExecuted = true;
}

void ArrowRain::OnAttackAnimDone() {
    const float tick = TickLength();
    ShowEffect(VFXType::ArrowRain,
               VFXPlacement::At(SpawnPoint()).Lifetime(tick * static_cast<float>(totalDamageTickCount)),
               false);
    UnitController* owner = Owner();
    const engine::Vector3 at = owner->UnitTransform().GetPosition();
    // Fixed here for the whole rain: the position decides who counts as ahead, and stands in for
    // the owner's place once it is dead.
    attackerPositionX = at.x;
    attackerDepth_ = at.z;
    // Sharing the row keeps the area values readable after the owner is gone.
    ownerRow_ = owner->UnitData;
    remainingDamageTickCount = 0;
    isArrowRainActive = false;
    // Once loosed, the volley comes down: neither an interruption nor the owner's death calls
    // it back.
    After(kStartDelay, [this] { StartArrowRainEffect(); }, true, Lasting::Battle);
}

void ArrowRain::StartArrowRainEffect() {
    CreateOrUpdateLandingVfx();
    remainingDamageTickCount = totalDamageTickCount;
    isArrowRainActive = true;
    // This first wait leads to ScheduleNextDamageTick, which waits once more before the hit. With
    // ticks of 0.5 s and a count of 3, the rain starts 1 s after the animation and hits at 2, 2.5
    // and 3 s.
    arrowRainTickTween = After(TickLength(), [this] { ScheduleNextDamageTick(); }, true, Lasting::Battle);
}

void ArrowRain::CreateOrUpdateLandingVfx() {
    const engine::Vector3 p = GetLeftScreenGroundPosition();
    // An effect that is still live is moved instead of being shown twice.
    if (Code::Systems::VFXObject* landing = landingVfxObject.Get()) {
        landing->GetTransform().SetPosition(p);
        return;
    }
    const float lifetime = (static_cast<float>(totalDamageTickCount) + 0.5f) * TickLength();
    landingVfxObject = EffectRef(
        ShowEffect(VFXType::ArrowRainLanding, VFXPlacement::At(p).Lifetime(lifetime), true, Lasting::Battle));
}

engine::Vector3 ArrowRain::GetLeftScreenGroundPosition() const {
    const UnitController* owner = unitController.Get();
    // A dead owner's rain stays where it was loosed.
    const engine::Vector3 at = owner && OwnerAlive() ? owner->GetTransform().GetPosition()
                                                     : engine::Vector3{attackerPositionX, 0.f, attackerDepth_};
    float x = at.x;
    const float z = at.z;
    if (const engine::Camera* camera = engine::Camera::Main()) {
        // The distance from the camera to the owner's plane, so that the viewport edge is
        // converted at the depth where the units stand. Without a camera the owner's own x is
        // used.
        const float depth = std::fabs(z - camera->GetTransform().GetPosition().z);
        // Behind the owner: the left edge for the player's army, the right edge for the enemy's.
        x = camera->ViewportToWorldPoint({OwnerIsEnemy() ? 1.f : 0.f, 0.5f, depth}).x;
    }
    return {x, 0.f, z};
}

void ArrowRain::ScheduleNextDamageTick() {
    arrowRainTickTween = {};
    if (!isArrowRainActive) return;
    // Reached with nothing left when the tick count is zero or less; the rain then ends without a
    // hit.
    if (remainingDamageTickCount <= 0) {
        isArrowRainActive = false;
        Reset();
        return;
    }
    arrowRainTickTween = After(TickLength(), [this] { Tick(); }, true, Lasting::Battle);
}

void ArrowRain::UpdateLandingVfxPosition() {
    Code::Systems::VFXObject* landing = landingVfxObject.Get();
    if (!landing) return;
    const engine::Vector3 edge = GetLeftScreenGroundPosition();
    engine::Transform& transform = landing->GetTransform();
    // Only x and height follow the screen edge; the effect keeps its own depth.
    transform.SetPosition({edge.x, edge.y, transform.GetPosition().z});
}

void ArrowRain::Tick() {
    arrowRainTickTween = {};
    if (!isArrowRainActive) return;
    UpdateLandingVfxPosition();
    ApplyArrowRainDamage();
    // A hit that ends the wave has stopped the rain already.
    if (!isArrowRainActive) return;
    // Counted after the hit, so a count of 3 gives exactly three hits and the last one ends the
    // rain here.
    if (--remainingDamageTickCount > 0) {
        ScheduleNextDamageTick();
        return;
    }
    isArrowRainActive = false;
    Reset();
}

void ArrowRain::ApplyArrowRainDamage() {
    Code::Systems::MainGameplaySystem* host = Host();
    // The hits are the owner's: once its body is out again as another unit, the rain hurts nobody.
    if (!host || !OwnerLifeHeld()) return;
    // Attack is read anew at each tick, so it is not fixed at the cast.
    const float damage = OwnerAttack() * baseDamageMultiplier;
    const float aoe = ownerRow_ ? ownerRow_->aoe : 0.f;
    const float aoeMultiplier = ownerRow_ ? ownerRow_->aoePercentDamage : 0.f;
    const bool enemyOwner = OwnerIsEnemy();
    // A list of its own: the hits may kill units and take them off the side list.
    const DamageableList targets = host->GetOpponentsOf(enemyOwner);
    for (const DamageableRef& target : targets) {
        if (!Exists(target)) continue;
        const float x = target->DamageableTransform().GetPosition().x;
        // Ahead means to the left for an enemy owner and to the right for an ally. With the volley
        // loosed at x 5 by an ally, a target at 7 is hit, while those at 5 or 3 are spared.
        const bool ahead = enemyOwner ? x < attackerPositionX : x > attackerPositionX;
        if (ahead) Hit(target, damage, aoe, aoeMultiplier, RollCrit());
    }
}

void ArrowRain::Reset() {
    // Stops a running rain; one still to start comes down in full later.
    arrowRainTickTween.Kill();
    arrowRainTickTween = {};
    // The member is cleared while the local reference carries the effect into its fade, so a later
    // rain shows a new effect instead of moving the fading one.
    EffectRef landing = landingVfxObject;
    landingVfxObject = {};
    remainingDamageTickCount = 0;
    isArrowRainActive = false;
    if (Code::Systems::VFXObject* live = landing.Get())
        if (engine::ParticleSystem* particles = live->visualEffect.Get()) particles->main.looping = false;
    ResetLingering(landing, kFadeOut, Lasting::Battle);
}

}  // namespace Code::Gameplay::Units::PassiveAbilities
