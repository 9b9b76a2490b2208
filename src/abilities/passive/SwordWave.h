#pragma once

#include "src/abilities/passive/ScheduledPassiveAbility.h"

namespace Code::Gameplay::Units::PassiveAbilities {

// Throws a cutting whirlwind at the nearest opponent that hurts every unit it passes.
class SwordWave : public ScheduledPassiveAbility {
public:
    SwordWave(Code::Data::GameplayData::PassiveAbility ability, float damageMultiplier, engine::Ref<UnitController> unit,
              float cooldown, float firstCooldown);

    void ExecuteAbility() override;
    void OnSwordWaveThrown();

    float baseDamageMultiplier = 0.f;
};

}  // namespace Code::Gameplay::Units::PassiveAbilities
