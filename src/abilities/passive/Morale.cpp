/*
 * Applies a timed buff through the owner's stats and finishes within the same call, without
 * waiting for an animation.
 */
#include "src/abilities/passive/Morale.h"

#include "src/data/stats/UnitStatsState.h"

namespace Code::Gameplay::Units::PassiveAbilities {

Morale::Morale(Code::Data::GameplayData::PassiveAbility ability, engine::Ref<UnitController> unit, float cooldown,
               float baseMoraleBuffPercent, float baseMoraleDuration, float firstCooldown)
    : ScheduledPassiveAbility(ability, std::move(unit), cooldown, firstCooldown),
      baseMoraleBuffPercent(baseMoraleBuffPercent),
      baseMoraleDuration(baseMoraleDuration) {}

void Morale::ExecuteAbility() {
    IsExecuted = true;
    PlaySound(Code::Data::GameplayData::SoundClipType::Heal);
    // The duration is turned from ticks into time: 6 ticks of 0.5 make 3. The empty callback means
    // nothing happens here when the buff ends.
    if (statsState)
        statsState->ApplyMoralePassive(baseMoraleBuffPercent, baseMoraleDuration * TickLength(), [] {});
    Reset();
}

}  // namespace Code::Gameplay::Units::PassiveAbilities
