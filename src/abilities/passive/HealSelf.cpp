/*
 * Heals the owner once per firing through its stats state and resets within the same call, so no
 * work is left pending.
 */
#include "src/abilities/passive/HealSelf.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/json/EnumNames.h"
#include "src/data/stats/UnitStatsState.h"

namespace Code::Gameplay::Units::PassiveAbilities {

namespace {
// An id without a known name is logged as its number.
std::string NameOf(Code::Data::GameplayData::PassiveAbility id) {
    const auto name = engine::FindEnumName(id);
    return name ? std::string(*name) : std::to_string(static_cast<int32_t>(id));
}
}  // namespace

HealSelf::HealSelf(Code::Data::GameplayData::PassiveAbility ability, float cooldown, engine::Ref<UnitController> unit,
                   float healingValue, float firstCooldown)
    : ScheduledPassiveAbility(ability, std::move(unit), cooldown, firstCooldown), baseHealing(healingValue) {
    engine::Log::Info("[HealSelf] PassiveAbilities: " + NameOf(ability) + " Created.");
}

void HealSelf::ExecuteAbility() {
    IsExecuted = true;
    engine::Log::Info("[HealSelf] PassiveAbilities: " + NameOf(ability) + " executed.");
    // Without a stats state nothing is healed, yet the reset below still runs, so the ability does
    // not stay marked as executed.
    if (statsState) statsState->Heal(baseHealing);
    Reset();
}

}  // namespace Code::Gameplay::Units::PassiveAbilities
