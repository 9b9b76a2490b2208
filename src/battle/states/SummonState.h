#pragma once

#include "src/battle/states/BaseUnitState.h"

namespace Code::Gameplay::Units {

// Plays the summoner's special animation and, at its event, fields one unit of the requested
// kind beside it on the summoner's own side: as an enemy with the wave's and stage's modifiers,
// or as an ally 3 units ahead of it. A summoner that died before the event fields nothing; a
// stun only holds the animation, and the summon comes when the stun is over.
class SummonState : public BaseUnitState {
public:
    static constexpr float kSummonDistance = 3.f;

    SummonState() : BaseUnitState(UnitState::Summon) {}
    void OnEnter(const UnitStateData& data) override;
    void OnSpecialAnimDone();

    int32_t unitToSummon = 0;
    int32_t numberOfUnits = 0;

private:
    bool cancelled_ = false;
};

}  // namespace Code::Gameplay::Units
