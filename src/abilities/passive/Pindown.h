#pragma once

#include "src/abilities/passive/ScheduledPassiveAbility.h"

namespace Code::Gameplay::Units::PassiveAbilities {

// Walks the owner into range of the nearest opponent (whichever is nearest each frame) and then
// strikes every opponent in a box 10 wide and 6 high around the owner, once.
class Pindown : public ScheduledPassiveAbility {
public:
    static constexpr float kBoxWidth = 10.f;
    static constexpr float kBoxHeight = 6.f;

    Pindown(Code::Data::GameplayData::PassiveAbility ability, engine::Ref<UnitController> unit, float cooldown,
            float damageMultiplier, int piercingCount, float firstCooldown);

    void ExecuteAbility() override;
    void OnUpdate() override;
    void Reset() override;
    bool IsInRange(const DamageableRef& target) const { return InRangeOfOwner(target); }
    void MoveTowardsTarget(const DamageableRef& target) const { StepOwnerToward(target, 1.f, true); }
    void StartPindown();
    void OnAttackAnimDone();

    int basePiercingCount = 0;
    float baseDamageMultiplier = 0.f;
    DamageableRef currentTarget;
    bool isPreparingToAttack = false;
};

}  // namespace Code::Gameplay::Units::PassiveAbilities
