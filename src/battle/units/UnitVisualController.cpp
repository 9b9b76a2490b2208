/*
 * Drives a unit's animator and its sprite effects. Animation requests become triggers, while
 * status locks and speed factors combine into one animator speed measured from the speed recorded
 * at creation. Hit flashes and the hurricane reaction run as tweens whose handles are kept, so
 * they can be ended early when the object is disabled or reused. The sprite list comes from the
 * effect helper and is fetched late if creation did not find it.
 */
#include "src/battle/units/UnitVisualController.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/motion/TweenManager.h"
#include "engine/motion/Tweens.h"
#include "engine/render/SpriteRenderer.h"
#include "src/battle/units/UnitVisualFXHelper.h"

namespace Code::Gameplay::Units {

using Code::Data::GameplayData::StatusType;

namespace {

// Must hold each name that TriggerOf can return, since SetAnimation clears pending triggers from
// this list.
constexpr std::string_view kTriggers[] = {"IdleTrigger",  "WalkTrigger",   "AttackTrigger",        "DeathTrigger",
                                          "CheeringTrigger", "ShieldTrigger", "SpecialAttackTrigger", "SpecialTrigger"};
constexpr const char* kChanneling = "IsChanneling";
constexpr const char* kAimX = "AimX";
constexpr const char* kAimY = "AimY";
constexpr const char* kAttackSpeedMultiplier = "AttackSpeedMultiplier";

const char* TriggerOf(UnitAnimationType type) {
    switch (type) {
        case UnitAnimationType::Walk: return "WalkTrigger";
        case UnitAnimationType::Attack: return "AttackTrigger";
        case UnitAnimationType::Death: return "DeathTrigger";
        case UnitAnimationType::Cheering: return "CheeringTrigger";
        case UnitAnimationType::Shield: return "ShieldTrigger";
        case UnitAnimationType::SpecialAlternateLayer: return "SpecialAttackTrigger";
        case UnitAnimationType::Special: return "SpecialTrigger";
        // Idle ends up here, and so do Nope and any unlisted value.
        default: return "IdleTrigger";
    }
}

}  // namespace

UnitVisualFXHelper* UnitVisualController::FindHelper() {
    if (!_unitVisualFXHelper)
        _unitVisualFXHelper = engine::Ref<UnitVisualFXHelper>(GetObject().GetComponentInChildren<UnitVisualFXHelper>(true));
    return _unitVisualFXHelper.Get();
}

void UnitVisualController::OnCreated() {
    if (UnitVisualFXHelper* helper = FindHelper()) {
        // The helper may not have been created yet, so its set-up is run by hand when its list is
        // still empty.
        if (helper->allSpriteComponents.empty()) helper->OnCreated();
        _allSpriteComponents = helper->allSpriteComponents;
    }
    engine::Animator* animator = unitAnimator.Get();
    if (!animator) return;
    // Cleared first so that a repeated call adds no duplicates. Triggers the controller does not
    // declare are left out and are never reset later.
    validTriggers.clear();
    for (std::string_view trigger : kTriggers)
        if (animator->HasParameter(trigger, engine::AnimatorParameterType::Trigger))
            validTriggers.push_back(engine::Animator::StringToHash(trigger));
    _hasChannelingBool = animator->HasParameter(kChanneling, engine::AnimatorParameterType::Bool);
    // The baseline for speed changes: factors multiply it, and a unit without locks or factors
    // returns to it.
    originalAnimationSpeed = animator->GetSpeed();
}

void UnitVisualController::OnFirstFrame() { ResetEffects(); }

void UnitVisualController::OnDisabled() {
    StopHitFlash();
    // The stun fades and any other tween bound to the visuals.
    engine::TweenManager::Main().Kill(*this);
    if (hurricaneHitSequence.IsActive()) {
        hurricaneHitSequence.Kill(true);
        hurricaneHitSequence = {};
    }
}

void UnitVisualController::SetAnimation(UnitAnimationType animationType) {
    engine::Animator* animator = unitAnimator.Get();
    if (!animator) return;
    // A trigger stays set until a transition consumes it, so one left from an earlier request
    // could fire after the new one. Clearing them leaves a single pending request.
    for (int32_t trigger : validTriggers) animator->ResetTrigger(trigger);
    if (_hasChannelingBool) animator->SetBool(kChanneling, false);
    animator->SetTrigger(TriggerOf(animationType));
}

void UnitVisualController::UpdateAimDirection(engine::Vector3 targetPosition) {
    engine::Animator* animator = unitAnimator.Get();
    if (!animator) return;
    const engine::Vector3 d = targetPosition - GetTransform().GetPosition();
    // A target at practically the same point gives no direction, so the last aim is kept.
    if (d.x * d.x + d.y * d.y + d.z * d.z < 0.000001f) return;
    const float planar = std::sqrt(d.x * d.x + d.y * d.y);
    if (planar > 0.000001f) {
        // X is absolute because left and right come from mirroring the unit, while Y keeps its
        // sign. An offset of (-3, 4, 0) gives 0.6 and 0.8; one along z alone falls back to
        // straight ahead, 1 and 0.
        animator->SetFloat(kAimX, std::fabs(d.x) / planar);
        animator->SetFloat(kAimY, d.y / planar);
    } else {
        animator->SetFloat(kAimX, 1.f);
        animator->SetFloat(kAimY, 0.f);
    }
}

void UnitVisualController::SetAttackAnimationSpeedMultiplier(float multiplier) {
    // The floor of 0.01 keeps the attack clip moving, so a zero or negative multiplier cannot stop
    // or reverse it.
    if (engine::Animator* animator = unitAnimator.Get()) animator->SetFloat(kAttackSpeedMultiplier, std::max(0.01f, multiplier));
}

void UnitVisualController::SetAnimatorSpeed(float speed) {
    engine::Animator* animator = unitAnimator.Get();
    if (!animator) return;
    // Accepts a slower speed or exactly the original one. With an original of 1 and a current
    // speed of 0.5, a request for 0.2 or 1 is applied and one for 0.8 is ignored.
    if (speed < animator->GetSpeed() || speed == originalAnimationSpeed) animator->SetSpeed(speed);
}

float UnitVisualController::GetAnimatorSpeed() const {
    engine::Animator* animator = unitAnimator.Get();
    return animator ? animator->GetSpeed() : 0.f;
}

void UnitVisualController::AddAnimatorLock(StatusType status) {
    // Locks are a set by status, so adding the same one twice still needs one removal. With Stun
    // and Freeze both held, removing either leaves the animator at 0.
    if (animatorLocks.insert(status).second) SetAnimatorSpeed(0.f);
}

void UnitVisualController::RemoveAnimatorLock(StatusType status) {
    if (animatorLocks.erase(status) > 0) RecalculateSpeed();
}

void UnitVisualController::SetAnimationSpeedFactor(StatusType status, float factor) {
    // Kept per status, so a new factor replaces the old one of that status instead of stacking
    // with it.
    animationSpeedFactors[status] = std::max(0.f, factor);
    RecalculateSpeed();
}

void UnitVisualController::RemoveAnimationSpeedFactor(StatusType status) {
    if (animationSpeedFactors.erase(status) > 0) RecalculateSpeed();
}

void UnitVisualController::RecalculateSpeed() {
    // Any lock outranks the factors, which stay stored and apply again once the last lock goes.
    if (!animatorLocks.empty() || animationSpeedFactors.empty()) {
        SetAnimatorSpeed(animatorLocks.empty() ? originalAnimationSpeed : 0.f);
        return;
    }
    float factor = 1.f;
    for (const auto& [status, value] : animationSpeedFactors) factor *= value;
    // Sets the speed directly, because SetAnimatorSpeed would refuse a partial recovery. From an
    // original of 1, factors 0.5 and 0.8 give 0.4; dropping the 0.5 must raise it to 0.8.
    if (engine::Animator* animator = unitAnimator.Get()) animator->SetSpeed(originalAnimationSpeed * factor);
}

void UnitVisualController::StopHitFlash() {
    if (_hitRoutine.IsValid()) StopRoutine(_hitRoutine);
    _hitRoutine = {};
    for (engine::Tween& tween : _hitTweens) tween.Kill(false);
    _hitTweens.clear();
}

void UnitVisualController::HitFlash() {
    // Ends the running flash first, so quick hits restart it instead of piling up tweens on the
    // same sprites.
    StopHitFlash();
    if (!GetObject().IsActiveInHierarchy()) return;
    _hitRoutine = StartRoutine(HitRoutine());
}

engine::Routine UnitVisualController::HitRoutine() {
    for (const engine::Ref<engine::SpriteRenderer>& ref : GetSpriteComponents()) {
        engine::SpriteRenderer* sprite = ref.Get();
        if (!sprite) continue;
        // The tween holds a reference, not the raw pointer, and checks it at each step, since the
        // sprite may go away before the tween ends.
        engine::Ref<engine::SpriteRenderer> target = ref;
        _hitTweens.push_back(engine::Tweens::Value(0.f, 1.f, _hitWait,
                                                   [target](float v) {
                                                       if (auto* s = target.Get()) s->SetFloat(engine::SpriteRenderer::kHitFlash, v);
                                                   })
                                 .SetTarget(*sprite));
    }
    co_await engine::WaitSeconds{_hitWait};
    // Forgets its own handle and tweens at the end, so a later StopHitFlash does not act on a
    // finished flash.
    _hitRoutine = {};
    _hitTweens.clear();
}

void UnitVisualController::ResetEffects() {
    const auto& sprites = GetSpriteComponents();
    if (sprites.empty()) return;
    for (const auto& ref : sprites) {
        if (engine::SpriteRenderer* sprite = ref.Get()) {
            // The hit flash value and the _chargeEnabled flag are left alone, so the flash of a
            // killing blow can play on after TakeDamage calls this.
            sprite->SetFloat(engine::SpriteRenderer::kBurn, 0.f);
            sprite->SetFloat(engine::SpriteRenderer::kCharge, 0.f);
            sprite->SetFloat(engine::SpriteRenderer::kStun, 0.f);
        }
    }
    if (UnitVisualFXHelper* helper = FindHelper()) helper->ShieldVisualUpdate(false);
}

void UnitVisualController::ChargeEnabled() {
    // UnitController reads this flag on collision, so it governs the push as well as the look.
    _chargeEnabled = true;
    for (const auto& ref : GetSpriteComponents())
        if (auto* sprite = ref.Get()) sprite->SetFloat(engine::SpriteRenderer::kCharge, 1.f);
}

void UnitVisualController::ChargeDisabled() {
    if (!_chargeEnabled) return;
    _chargeEnabled = false;
    for (const auto& ref : GetSpriteComponents())
        if (auto* sprite = ref.Get()) sprite->SetFloat(engine::SpriteRenderer::kCharge, 0.f);
}

const std::vector<engine::Ref<engine::SpriteRenderer>>& UnitVisualController::GetSpriteComponents() {
    // Covers calls made before creation has filled the list. Without a helper the list stays
    // empty, and the loops over it do nothing.
    if (_allSpriteComponents.empty())
        if (UnitVisualFXHelper* helper = FindHelper()) _allSpriteComponents = helper->allSpriteComponents;
    return _allSpriteComponents;
}

engine::Transform* UnitVisualController::GetProjectileSpawnPoint() {
    auto* helper = GetObject().GetComponentInChildren<UnitVisualFXHelper>(true);
    return helper ? helper->projectileSpawnPoint.Get() : nullptr;
}

void UnitVisualController::ResetAnimState() {
    if (engine::Animator* animator = unitAnimator.Get()) {
        animator->Rebind();
        // A step of zero follows the rebind, so the animator is evaluated in its starting state
        // without time passing.
        animator->Update(0.f);
    }
}

void UnitVisualController::PlayHurricaneHitReaction(float jumpPower, float duration, int jumpCount) {
    engine::Animator* animator = unitAnimator.Get();
    // An earlier reaction is ended before positions, scale and alpha are read below, because the
    // new tweens return to those readings.
    if (hurricaneHitSequence.IsActive()) {
        if (animator) animator->SetEnabled(true);
        hurricaneHitSequence.Kill(true);
        hurricaneHitSequence = {};
    }
    UnitVisualFXHelper* helper = FindHelper();
    if (!helper || helper->allSpriteComponents.empty()) return;
    // The animator is off during the reaction so that it does not overwrite the tweened
    // transforms.
    if (animator) animator->SetEnabled(false);
    const auto& sprites = helper->allSpriteComponents;
    engine::Sequence sequence = engine::Tweens::NewSequence();
    // Takes all sprites but the last, which gets its own motion below. Each jump ends at the
    // position it started from.
    for (size_t i = 0; i + 1 < sprites.size(); ++i) {
        engine::SpriteRenderer* sprite = sprites[i].Get();
        if (!sprite) continue;
        engine::Transform& t = sprite->GetTransform();
        sequence.Join(engine::Tweens::Jump(t, t.GetPosition(), jumpPower, jumpCount, duration).SetEase(engine::Ease::Linear));
    }
    if (engine::SpriteRenderer* last = sprites.back().Get()) {
        engine::Transform& t = last->GetTransform();
        const float alpha = last->color.a;
        const engine::Vector3 scale = t.GetLocalScale();
        // The last sprite goes out and back in two halves: with a duration of 1 it fades to 0.2
        // and doubles in size over 0.5, then returns to its own alpha and scale over the other
        // 0.5.
        const float half = duration / 2.f;
        engine::Sequence sub = engine::Tweens::NewSequence();
        sub.Append(engine::Tweens::Fade(*last, 0.2f, half).SetEase(engine::Ease::Linear));
        sub.Join(engine::Tweens::Scale(t, scale * 2.f, half).SetEase(engine::Ease::Linear));
        sub.Append(engine::Tweens::Fade(*last, alpha, half).SetEase(engine::Ease::Linear));
        sub.Join(engine::Tweens::Scale(t, scale, half).SetEase(engine::Ease::Linear));
        sequence.Join(sub);
    }
    engine::Ref<engine::Animator> animatorRef = unitAnimator;
    sequence.OnComplete([animatorRef] {
        // Goes through a reference because the animator may be gone by the time the sequence
        // completes.
        if (auto* a = animatorRef.Get()) a->SetEnabled(true);
    });
    sequence.SetTarget(*this);
    hurricaneHitSequence = sequence;
}

void UnitVisualController::ResetForReuse() {
    StopHitFlash();
    if (hurricaneHitSequence.IsActive()) {
        hurricaneHitSequence.Kill(true);
        hurricaneHitSequence = {};
    }
    // Locks and factors are dropped without a recalculation, since the original speed is set
    // directly further down.
    animatorLocks.clear();
    animationSpeedFactors.clear();
    _chargeEnabled = false;
    for (const auto& ref : GetSpriteComponents()) {
        if (engine::SpriteRenderer* sprite = ref.Get()) {
            for (const char* value : {engine::SpriteRenderer::kHitFlash, engine::SpriteRenderer::kBurn,
                                      engine::SpriteRenderer::kStun, engine::SpriteRenderer::kCharge})
                sprite->SetFloat(value, 0.f);
        }
    }
    if (UnitVisualFXHelper* helper = FindHelper()) helper->ShieldVisualUpdate(false);
    if (engine::Animator* animator = unitAnimator.Get()) {
        // The hurricane reaction switches the animator off, so it is switched on again here before
        // the state is reset.
        animator->SetEnabled(true);
        animator->SetSpeed(originalAnimationSpeed);
    }
    ResetAnimState();
}

}  // namespace Code::Gameplay::Units
