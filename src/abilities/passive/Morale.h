#pragma once

#include "src/abilities/passive/ScheduledPassiveAbility.h"

namespace Code::Gameplay::Units::PassiveAbilities {

// Rallies the owner's side: every unit of it moves and attacks faster for a while.
class Morale : public ScheduledPassiveAbility {
public:
    Morale(Code::Data::GameplayData::PassiveAbility ability, engine::Ref<UnitController> unit, float cooldown,
           float baseMoraleBuffPercent, float baseMoraleDuration, float firstCooldown);

    void ExecuteAbility() override;
    void OnMoraleEnded() {}

    // A fraction: 0.2 is 20 %.
    float baseMoraleBuffPercent = 0.f;
    // In status ticks.
    float baseMoraleDuration = 0.f;
};

}  // namespace Code::Gameplay::Units::PassiveAbilities
