#pragma once

#include "src/battle/states/BaseUnitState.h"

namespace Code::Gameplay::Units {

// Plays the special animation and reports the summon done at its event; placing the summoned unit
// comes with the summoning ability.
class SummonState : public BaseUnitState {
public:
    SummonState() : BaseUnitState(UnitState::Summon) {}
    void OnEnter(const UnitStateData& data) override;
    void OnSpecialAnimDone();

    int32_t unitToSummon = 0;
    int32_t numberOfUnits = 0;
};

}  // namespace Code::Gameplay::Units
