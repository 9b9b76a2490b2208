/*
 * Shares a fixed number of stars among the nearest targets and runs each one as its own strike: a
 * delayed drop, a homing fall, then a landing. The stars have the Strike lasting, so they outlive
 * a reset of the run that dropped them. What joins them is starsRemainingToLand: each star that
 * lands, or finds its target gone, takes one off, and the last one resets the ability.
 */
#include "src/abilities/passive/StarFall.h"

#include <algorithm>
#include <any>
#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/motion/Tweens.h"
#include "engine/platform/Random.h"
#include "src/battle/MainGameplaySystem.h"
#include "src/battle/effects/VFXObject.h"
#include "src/battle/effects/VFXSystem.h"
#include "src/battle/units/UnitController.h"

namespace Code::Gameplay::Units::PassiveAbilities {

using Code::Data::GameplayData::SoundClipType;
using Code::Data::GameplayData::VFXType;
using Code::Systems::VFXPlacement;

namespace {
// Scales the approach distance equally on x and y: 75 gives about 53 left of the target and 53
// above it, so the star starts exactly 75 away.
constexpr float kDiagonal = 0.70710677f;
constexpr float kSpinTime = 0.4f;
}  // namespace

StarFall::StarFall(Code::Data::GameplayData::PassiveAbility ability, engine::Ref<UnitController> unit, float cooldown,
                   int baseStarCount, float baseDamageMultiplier, float firstCooldown)
    : ScheduledPassiveAbility(ability, std::move(unit), cooldown, firstCooldown),
      baseStarCount(baseStarCount),
      baseDamageMultiplier(baseDamageMultiplier) {}

void StarFall::ExecuteAbility() {
    UnitController* owner = Owner();
    if (!owner) return;
    // Must precede the call below, which runs at once without waiting for the animation and may
    // already Reset when there is no target.
    IsExecuted = true;
    owner->SetAnimation(UnitAnimationType::Special);
    OnSpecialAnimationComplete();
}

void StarFall::OnSpecialAnimationComplete() {
    UnitController* owner = Owner();
    Code::Systems::MainGameplaySystem* host = Host();
    const DamageableList nearest =
        owner && host && baseStarCount > 0 ? host->GetMultipleTargets(*owner, baseStarCount) : DamageableList();
    // Targets are reused in turn when there are fewer than stars: 5 stars on 2 targets go 0, 1, 0,
    // 1, 0. The empty check also keeps the modulo from dividing by zero.
    DamageableList stars;
    if (!nearest.empty())
        for (int i = 0; i < baseStarCount; ++i)
            if (const DamageableRef& target = nearest[static_cast<size_t>(i) % nearest.size()]; target.Address())
                stars.push_back(target);
    // Nobody to strike (or no star to drop): the cast ends at once.
    if (stars.empty()) {
        Reset();
        return;
    }
    // The full count is set before any drop is scheduled, so an early landing cannot end the cast
    // while others wait.
    starsRemainingToLand = static_cast<int>(stars.size());
    for (size_t i = 0; i < stars.size(); ++i) {
        // Spacing is drawn anew per star and multiplied by its index: the first has no delay, the
        // third waits 0.1 to 0.3.
        const float spacing = engine::Random::Range(0.05f, 0.15f);
        DamageableRef target = stars[i];
        // A drop still pending when the run is interrupted goes ahead.
        After(spacing * static_cast<float>(i), [this, target] { DropStar(target); }, true, Lasting::Strike);
    }
}

void StarFall::DropStar(const DamageableRef& target) {
    if (!Exists(target)) {
        CountLanded();
        return;
    }
    const engine::Vector3 p = target->DamageableTransform().GetPosition();
    const engine::Vector3 start(p.x - starApproachDistance * kDiagonal, p.y + starApproachDistance * kDiagonal, p.z);
    Code::Systems::VFXObject* effect =
        ShowEffect(VFXType::StarFall, VFXPlacement::At(start).Lifetime(starMoveDuration), true, Lasting::Strike);
    PlaySound(SoundClipType::MeteorLanding);
    // With no effect to animate, the hit lands immediately and the star still counts, unless that
    // hit retired the ability.
    if (!effect) {
        ApplyDamage(target);
        if (!retired) CountLanded();
        return;
    }
    const EffectRef star(effect);
    engine::Transform& transform = effect->GetTransform();
    transform.SetPosition(start);
    transform.SetLocalRotation(0.f);
    engine::Tween spin = engine::Tweens::LocalRotate(transform, -360.f, kSpinTime).SetEase(engine::Ease::Linear).SetLoops(-1);
    // The spin loops without end, so it is kept for withdrawal to stop it; a normal landing kills
    // it itself.
    Keep(spin, Lasting::Strike);
    // Shared by the fall and its landing step, so the hit effect appears where the star last
    // aimed.
    auto lastSeen = std::make_shared<engine::Vector3>(p);
    // Each frame recomputes the position from the fixed start to the target's current place, which
    // makes the star home in. With InQuad, half the time gives v = 0.25, a quarter of the way.
    engine::Tween fall = engine::Tweens::Value(0.f, 1.f, starMoveDuration, [star, target, start, lastSeen](float v) {
        if (Exists(target)) *lastSeen = target->DamageableTransform().GetPosition();
        if (Code::Systems::VFXObject* live = star.Get())
            live->GetTransform().SetPosition(start + (*lastSeen - start) * std::clamp(v, 0.f, 1.f));
    });
    // A star falling when its run is interrupted still lands, hits and is counted.
    fall.SetEase(engine::Ease::InQuad)
        .OnComplete(Guard(
            [this, star, target, spin, lastSeen] {
                spin.Kill();
                ShowEffect(VFXType::StarFallHit, VFXPlacement::At(*lastSeen), false);
                StopSound(SoundClipType::MeteorLanding, 0.01f);
                PlaySound(SoundClipType::CrystalBreak);
                // A target that died during the fall takes no damage, yet its star is still given
                // back and counted.
                if (Alive(target)) ApplyDamage(target);
                // A hit that loses the wave has withdrawn this strike already.
                if (retired) return;
                GiveBack(star);
                CountLanded();
            },
            Lasting::Strike));
    Keep(fall, Lasting::Strike);
}

void StarFall::ApplyDamage(const DamageableRef& target) {
    // Attack and crit are taken at landing, not when the cast began.
    Hit(target, OwnerAttack() * baseDamageMultiplier, 0.f, 1.f, RollCrit());
}

void StarFall::CountLanded() {
    if (--starsRemainingToLand <= 0) Reset();
}

}  // namespace Code::Gameplay::Units::PassiveAbilities
