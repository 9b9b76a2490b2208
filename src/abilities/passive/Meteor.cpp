/*
 * Spreads a volley of meteors over the opponents and ends the run when the last one is accounted
 * for. The cast shuffles the targets and schedules one launch per meteor; each launch builds a
 * fall animation whose completion deals the damage. activeMeteorCount ties these together: it is
 * set before the first launch, and a meteor leaves it through CountOff() whether it lands, loses
 * its target or gets no effect. A path that skipped CountOff() would leave the run open.
 */
#include "src/abilities/passive/Meteor.h"

#include <algorithm>
#include <any>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/motion/Tweens.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "src/battle/BattleBus.h"
#include "src/battle/MainGameplaySystem.h"
#include "src/battle/effects/VFXObject.h"
#include "src/battle/effects/VFXSystem.h"
#include "src/battle/units/UnitController.h"
#include "src/core/events/ProjectileEvents.h"

namespace Code::Gameplay::Units::PassiveAbilities {

using Code::Data::GameplayData::SoundClipType;
using Code::Data::GameplayData::VFXType;
using Code::Systems::VFXPlacement;

namespace {
// The sine and cosine of 45 degrees, which split the approach distance evenly between x and y.
constexpr float kDiagonal = 0.70710677f;
// The shadow goes from the largest scale at launch to the smallest at impact.
constexpr engine::Vector3 kShadowLargest{1.6f, 0.6f, 1.f};
constexpr engine::Vector3 kShadowSmallest{0.33f, 0.13f, 1.f};
constexpr float kShadowAlpha = 0.5019608f;
}  // namespace

Meteor::Meteor(Code::Data::GameplayData::PassiveAbility ability, float damageMultiplier, engine::Ref<UnitController> unit,
               float cooldown, int baseMeteorCount, float firstCooldown)
    : ScheduledPassiveAbility(ability, std::move(unit), cooldown, firstCooldown),
      baseDamageMultiplier(damageMultiplier),
      baseMeteorCount(baseMeteorCount) {}

void Meteor::ExecuteAbility() {
    UnitController* owner = Owner();
    if (!owner) return;
    owner->SetAnimation(UnitAnimationType::Attack, Guard([this] { OnMeteorCast(); }));
    IsExecuted = true;
}

void Meteor::OnMeteorCast() {
    UnitController* owner = Owner();
    Code::Systems::MainGameplaySystem* host = Host();
    DamageableList targets = owner && host ? host->GetAllTargets(*owner) : DamageableList();
    if (targets.empty()) {
        Reset();
        return;
    }
    const int n = static_cast<int>(targets.size());
    // Shuffles in place: position i takes a random entry from i onwards, so places already settled
    // are not disturbed. The draw must stay below n to be a valid index.
    for (int i = 0; i < n; ++i) std::swap(targets[static_cast<size_t>(i)], targets[static_cast<size_t>(engine::Random::Range(i, n))]);
    const int count = std::max(1, baseMeteorCount);
    activeMeteorCount = count;
    for (int i = 0; i < count; ++i) {
        // With more meteors than targets the list is gone through again: 5 meteors on 3 targets
        // take 0, 1, 2, 0, 1 and start at 0, 0.1, 0.2, 0.3 and 0.4 s.
        DamageableRef target = targets[static_cast<size_t>(i % n)];
        After(static_cast<float>(i) * meteorShotDelay, [this, target] { LaunchMeteorForTarget(target); }, true);
    }
}

void Meteor::LaunchMeteorForTarget(const DamageableRef& target) {
    if (!Exists(target)) {
        CountOff();
        return;
    }
    CastSingleMeteor(target->DamageableTransform().GetPosition());
}

void Meteor::CastSingleMeteor(engine::Vector3 p) {
    PlaySound(SoundClipType::MeteorLanding);
    // With the default distance of 55 the meteor starts about 38.9 to the left of the landing
    // point and as far above it.
    const engine::Vector3 start(p.x - meteorApproachDistance * kDiagonal, p.y + meteorApproachDistance * kDiagonal, p.z);
    Code::Systems::VFXObject* effect =
        ShowEffect(VFXType::Meteor, VFXPlacement::At(start).Lifetime(meteorMoveDuration), true, Lasting::Strike);
    if (!effect) {
        CountOff();
        return;
    }
    const EffectRef meteor(effect);
    engine::Transform& transform = effect->GetTransform();
    transform.SetPosition(start);
    transform.SetLocalScale({meteorSize, meteorSize, meteorSize});
    // Taken at launch, so a change of the owner's attack during the fall does not alter this
    // meteor.
    const float damage = OwnerAttack() * baseDamageMultiplier;

    engine::Sequence fall = engine::Tweens::NewSequence();
    fall.Append(engine::Tweens::Move(transform, p, meteorMoveDuration).SetEase(engine::Ease::InQuad));
    // The effect's sprite is the shadow on the ground under the falling meteor.
    if (auto* shadow = effect->GetObject().GetComponentInChildren<engine::SpriteRenderer>();
        shadow && &shadow->GetTransform() != &transform) {
        engine::Transform& shadowTransform = shadow->GetTransform();
        const engine::Vector3 ground(p.x, p.y, shadowTransform.GetPosition().z);
        shadowTransform.SetPosition(ground);
        fall.Join(engine::Tweens::Rotate(shadowTransform, meteorRotateDegrees, meteorMoveDuration).SetEase(engine::Ease::Linear));
        const float initial = engine::Vector3::Distance(start, ground);
        // The ratio below divides by this distance.
        if (initial > 0.001f) {
            engine::Ref<engine::SpriteRenderer> shadowRef(shadow);
            // Both references are looked up anew on each update, since the effect or its sprite
            // may go away during the fall.
            fall.OnUpdate([meteor, shadowRef, ground, initial] {
                Code::Systems::VFXObject* live = meteor.Get();
                engine::SpriteRenderer* sprite = shadowRef.Get();
                if (!live || !sprite) return;
                const float d = engine::Vector3::Distance(live->GetTransform().GetPosition(), ground);
                const float ratio = d / initial;
                // t grows from 0 at the start towards 1 at the ground. Half the distance gives t =
                // 0.5: alpha about 0.25 and a scale of 0.965 by 0.365.
                float t = ratio < 0.f ? 1.f : 1.f - std::min(ratio, 1.f);
                t = std::clamp(t, 0.f, 1.f);
                engine::Color color = sprite->color;
                color.a = t * kShadowAlpha;
                sprite->color = color;
                engine::Transform& st = sprite->GetTransform();
                // The shadow moves along with its falling parent, so it is put back on the ground
                // at each update.
                st.SetPosition(ground);
                st.SetLocalScale(kShadowLargest + (kShadowSmallest - kShadowLargest) * t);
                st.SetLocalRotation(0.f);
            });
        }
    }
    // A meteor falling when its run is interrupted still lands, hits and is counted off.
    fall.OnComplete(Guard(
        [this, p, damage, meteor] {
            ShowEffect(
                VFXType::BomberExplosion,
                VFXPlacement::At(engine::Vector3(p.x, p.y + 3.f, 50.f)).AreaOfEffect(meteorExplosionRadius),
                false);
            ApplyDamageAtPosition({p.x, p.y}, damage, meteor);
        },
        Lasting::Strike));
    Keep(fall.AsTween(), Lasting::Strike);
}

void Meteor::ApplyDamageAtPosition(engine::Vector2 centre, float damage, const EffectRef& meteor) {
    Code::Systems::BattleBus::Raise(Code::Events::OnCameraShaked(0.35f, 0.5f));
    engine::Haptics::Play(engine::HapticPreset::MediumImpact);
    // Given back before the hits, because a hit can withdraw the ability's work and with it the
    // effects still held.
    GiveBack(meteor);
    StopSound(SoundClipType::MeteorLanding, 0.01f);
    PlaySound(SoundClipType::MeteorHit);
    Code::Systems::MainGameplaySystem* host = Host();
    const DamageableList hits =
        host ? host->GetEnemiesInCircle(OwnerIsEnemy(), meteorExplosionRadius, {centre.x, centre.y, 0.f}) : DamageableList();
    for (const DamageableRef& target : hits)
        if (Exists(target)) Hit(target, damage, 0.f, 1.f, false);
    // A hit that loses the wave has withdrawn this strike already.
    if (!retired) CountOff();
}

void Meteor::CountOff() {
    if (--activeMeteorCount <= 0) Reset();
}

}  // namespace Code::Gameplay::Units::PassiveAbilities
