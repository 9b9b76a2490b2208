#pragma once

#include "src/abilities/passive/ScheduledPassiveAbility.h"

namespace Code::Gameplay::Units::PassiveAbilities {

// Sends a poison wave through the opposing line at the nearest opponent: it hurts every unit it
// passes and poisons them. Its damage multiplier comes from the row's context and the poison's
// length from its ability value.
class PoisonWave : public ScheduledPassiveAbility {
public:
    PoisonWave(Code::Data::GameplayData::PassiveAbility ability, float damageMultiplier, engine::Ref<UnitController> unit,
               float cooldown, float statusDuration, float firstCooldown);

    void ExecuteAbility() override;
    void OnPoisonWaveThrown();

    float baseDamageMultiplier = 0.f;
    float baseDuration = 0.f;
};

}  // namespace Code::Gameplay::Units::PassiveAbilities
