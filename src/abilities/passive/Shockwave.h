#pragma once

#include "src/abilities/passive/ScheduledPassiveAbility.h"

namespace Code::Gameplay::Units::PassiveAbilities {

// Slams the ground: every opponent within 6 of the owner is hurt and stunned, and a wave rolls
// on towards the nearest opponent.
class Shockwave : public ScheduledPassiveAbility {
public:
    static constexpr float shockwaveRadius = 6.f;

    Shockwave(Code::Data::GameplayData::PassiveAbility ability, engine::Ref<UnitController> unit, float cooldown,
              float baseDamageMultiplier, float firstCooldown);

    void ExecuteAbility() override;
    void OnShockwaveAnimationComplete();
    void ApplyStatuses(const DamageableList& enemies);

    float baseDamageMultiplier = 0.f;
};

}  // namespace Code::Gameplay::Units::PassiveAbilities
