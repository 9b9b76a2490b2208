#pragma once

#include "src/abilities/passive/ScheduledPassiveAbility.h"

namespace Code::Gameplay::Units::PassiveAbilities {

// Turns the owner into a spinning blade that runs from opponent to opponent, nearest first and
// back again, hurting everything within 5 on every turn; while it spins the owner passes
// through other units.
class KnightSpin : public ScheduledPassiveAbility {
public:
    static constexpr const char* SpinCountAnimatorParameter = "SpinCount";
    static constexpr float kSpinRadius = 5.f;
    static constexpr float kSpinSpeedFactor = 2.5f;

    KnightSpin(Code::Data::GameplayData::PassiveAbility ability, engine::Ref<UnitController> unit, float cooldown,
               float damageMultiplierValue, int spinCount, float firstCooldown);
    ~KnightSpin() override;

    void ExecuteAbility() override;
    void Destroy() override;
    void OnUpdate() override;
    void Reset() override;
    bool TryEnsureValidCurrentTarget();
    void MoveToNextTarget();
    bool IsInRange(const DamageableRef& target) const { return InRangeOfOwner(target); }
    void MoveTowardsTarget(const DamageableRef& target, float speedFactor) const {
        StepOwnerToward(target, speedFactor, false);
    }
    void StartSpin();
    void HandleSpinHit();
    void PerformSpinDamage();
    void HandleSpinEnd();

    int baseSpinCount = 0;
    float baseDamageMultiplier = 0.f;
    float currentSpinDamage = 0.f;
    DamageableList spinTargets;
    int currentTargetIndex = 0;
    int targetDirection = 1;
    bool isSpinStarted = false;
    int remainingSpinCount = 0;

private:
    void SetSpinCount(int value) const;
    // Gives the owner its body back: collider on, moved by physics again.
    void RestoreBody();

    bool bodyTaken_ = false;
    bool walking_ = false;
};

}  // namespace Code::Gameplay::Units::PassiveAbilities
