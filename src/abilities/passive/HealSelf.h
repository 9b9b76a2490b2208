#pragma once

#include "src/abilities/passive/ScheduledPassiveAbility.h"

namespace Code::Gameplay::Units::PassiveAbilities {

// Heals the owner by a share of its maximum health, never above it.
class HealSelf : public ScheduledPassiveAbility {
public:
    HealSelf(Code::Data::GameplayData::PassiveAbility ability, float cooldown, engine::Ref<UnitController> unit,
             float healingValue, float firstCooldown);

    void ExecuteAbility() override;

    // A share of maximum health.
    float baseHealing = 0.f;
};

}  // namespace Code::Gameplay::Units::PassiveAbilities
