#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/motion/Sequence.h"
#include "engine/motion/Tween.h"
#include "src/battle/units/UnitAnimationType.h"
#include "src/data/enums/StatusType.h"

namespace engine {
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace Code::Gameplay::Units {

class UnitVisualFXHelper;

// The only code that touches a unit's animator and its sprites' materials: animation
// requests become triggers, aim and attack speed become parameters, statuses hold the
// animation still, and hits flash the sprites.
class UnitVisualController : public engine::Component {
public:
    static constexpr float kHitFlashSeconds = 0.25f;

    engine::Ref<UnitVisualFXHelper> _unitVisualFXHelper;
    engine::Ref<engine::Animator> unitAnimator;
    bool _chargeEnabled = false;
    std::vector<engine::Ref<engine::SpriteRenderer>> _allSpriteComponents;
    engine::RoutineHandle _hitRoutine;
    std::vector<engine::Tween> _hitTweens;
    const float _hitWait = kHitFlashSeconds;
    bool _hasChannelingBool = false;
    engine::Sequence hurricaneHitSequence;
    float originalAnimationSpeed = 1.f;
    std::set<Code::Data::GameplayData::StatusType> animatorLocks;
    std::map<Code::Data::GameplayData::StatusType, float> animationSpeedFactors;
    std::vector<int32_t> validTriggers;

    void OnCreated() override;
    void OnFirstFrame() override;
    // Stops the flash, the hurricane reaction and the tweens bound to the visuals, so nothing
    // runs on a unit in its pool.
    void OnDisabled() override;

    void SetAnimation(UnitAnimationType animationType);
    void UpdateAimDirection(engine::Vector3 targetPosition);
    void SetAttackAnimationSpeedMultiplier(float multiplier);
    // Applies a speed only below the current one or equal to the original one.
    void SetAnimatorSpeed(float speed);
    float GetAnimatorSpeed() const;
    // A status's factor on the animation speed (a slow's 0.5); the factors multiply while no
    // lock holds the animation still.
    void SetAnimationSpeedFactor(Code::Data::GameplayData::StatusType status, float factor);
    void RemoveAnimationSpeedFactor(Code::Data::GameplayData::StatusType status);
    void AddAnimatorLock(Code::Data::GameplayData::StatusType status);
    void RemoveAnimatorLock(Code::Data::GameplayData::StatusType status);
    void HitFlash();
    // Burn, charge and stun values back to 0 and the shield visual off.
    void ResetEffects();
    void ChargeEnabled();
    void ChargeDisabled();
    const std::vector<engine::Ref<engine::SpriteRenderer>>& GetSpriteComponents();
    engine::Transform* GetProjectileSpawnPoint();
    // The animator back in its default state at once.
    void ResetAnimState();
    void PlayHurricaneHitReaction(float jumpPower, float duration, int jumpCount);

    // Clears a pooled unit's last life: flash, hurricane, locks, speed, material values,
    // charge and animator state.
    void ResetForReuse();

private:
    engine::Routine HitRoutine();
    void StopHitFlash();
    void RecalculateSpeed();
    UnitVisualFXHelper* FindHelper();
};

}  // namespace Code::Gameplay::Units
