#pragma once

#include "src/abilities/passive/ScheduledPassiveAbility.h"

namespace Code::Gameplay::Units::PassiveAbilities {

// Drops spinning stars on the nearest opponents, a little apart: each homes on its target as it
// falls, or on the point where the target was last seen, and hurts the target if it still lives.
class StarFall : public ScheduledPassiveAbility {
public:
    StarFall(Code::Data::GameplayData::PassiveAbility ability, engine::Ref<UnitController> unit, float cooldown,
             int baseStarCount, float baseDamageMultiplier, float firstCooldown);

    void ExecuteAbility() override;
    void OnSpecialAnimationComplete();
    void DropStar(const DamageableRef& target);
    void ApplyDamage(const DamageableRef& target);

    int baseStarCount = 0;
    float baseDamageMultiplier = 0.f;
    int starsRemainingToLand = 0;
    float starApproachDistance = 75.f;
    float starMoveDuration = 1.5f;

private:
    void CountLanded();
};

}  // namespace Code::Gameplay::Units::PassiveAbilities
