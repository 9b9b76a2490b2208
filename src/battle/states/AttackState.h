#pragma once

#include "src/battle/states/BaseUnitState.h"

namespace Code::Gameplay::Units {

// A melee unit striking its nearest opponent on its cooldown, sooner on a double-attack roll.
class AttackState : public BaseUnitState {
public:
    AttackState() : BaseUnitState(UnitState::Attack) {}
    void OnEnter(const UnitStateData& data) override;
    void RefreshState(const UnitStateData& data) override;
    void OnUpdateBehaviour(const AttackUpdateData& data) override;
    bool IsStateValid() override;
    // The attack animation's hit event.
    void OnAttackAnimDone();

    float attackTimer = 0.f;
    // The target, and its position when the state was entered or last refreshed.
    HeldTarget target;
};

}  // namespace Code::Gameplay::Units
