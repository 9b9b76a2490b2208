#pragma once

#include "src/abilities/passive/ScheduledPassiveAbility.h"

namespace Code::Gameplay::Units::PassiveAbilities {

// Calls a blizzard that freezes every opponent on the field, however far, 0.4 s after the cast,
// even when the owner is interrupted or dies in between.
class IceAge : public ScheduledPassiveAbility {
public:
    static constexpr float kFreezeDelay = 0.4f;

    IceAge(Code::Data::GameplayData::PassiveAbility ability, engine::Ref<UnitController> unit, float cooldown,
           int baseFreezeTickCount, float firstCooldown);

    void ExecuteAbility() override;
    void ApplyFreezeToAllEnemies();

    int baseFreezeTickCount = 0;

private:
    void Freeze();
};

}  // namespace Code::Gameplay::Units::PassiveAbilities
