#pragma once

#include "src/battle/states/BaseUnitState.h"

namespace Code::Gameplay::Units {

// A bomber in range of its target: the attack animation's event blows it up.
class ExplodeState : public BaseUnitState {
public:
    ExplodeState() : BaseUnitState(UnitState::Explode) {}
    void OnEnter(const UnitStateData& data) override;
    void RefreshState(const UnitStateData& data) override;
    void OnUpdateBehaviour(const AttackUpdateData& data) override;
    bool IsStateValid() override;
    // The explosion.
    void OnAttackAnimDone();

    // The opponent it faces; the blast itself strikes everyone around the bomber.
    HeldTarget target;

private:
    // The attack animation was asked for in this state; asking again would restart it and
    // keep it from ever reaching its event.
    bool attackRequested_ = false;
};

}  // namespace Code::Gameplay::Units
