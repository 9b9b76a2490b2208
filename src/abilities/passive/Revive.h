#pragma once

#include "src/abilities/passive/ScheduledPassiveAbility.h"

namespace Code::Gameplay::Units::PassiveAbilities {

// Brings fallen soldiers of the player's cards back with a share of their health, as soon as one
// is missing. Only the player's army has cards: an enemy that carries it revives nobody.
class Revive : public ScheduledPassiveAbility {
public:
    Revive(Code::Data::GameplayData::PassiveAbility ability, float cooldown, engine::Ref<UnitController> reviverUnit,
           int baseReviveCount, float baseRemainingHpPercentage, float firstCooldown);

    void ExecuteAbility() override;
    void OnRevive();
    // The health share the revived come back with, within [0, 1].
    float RemainingHpFraction() const;

    int baseReviveCount = 0;
    float baseRemainingHpPercentage = 0.f;

private:
    bool HasUnitsToRevive() const;
};

}  // namespace Code::Gameplay::Units::PassiveAbilities
