#include "src/battle/states/SummonState.h"

#include "src/battle/BattleBus.h"
#include "src/battle/units/UnitController.h"
#include "src/core/events/AbilityEvents.h"
#include "src/data/stats/UnitStatsState.h"

namespace Code::Gameplay::Units {

void SummonState::OnEnter(const UnitStateData& data) {
    BaseUnitState::OnEnter(data);
    numberOfUnits = 1;
    unitToSummon = static_cast<int32_t>(data.abilityContextValue);
    if (UnitController* unit = Unit().Get())
        unit->SetAnimation(UnitAnimationType::Special, Callback(&SummonState::OnSpecialAnimDone));
}

void SummonState::OnSpecialAnimDone() {
    UnitController* unit = Unit().Get();
    if (!unit || UnitDead()) return;
    Code::Systems::BattleBus::Raise(Code::Events::OnSpecialSummonDone(unit->GetUnitRef()));
}

}  // namespace Code::Gameplay::Units
