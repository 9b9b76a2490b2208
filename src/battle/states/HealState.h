#pragma once

#include "src/battle/states/BaseUnitState.h"

namespace Code::Gameplay::Units {

// A healer casting on its cooldown while a wounded ally of its side is within range.
class HealState : public BaseUnitState {
public:
    HealState() : BaseUnitState(UnitState::Heal) {}
    void OnEnter(const UnitStateData& data) override;
    void RefreshState(const UnitStateData& data) override;
    void OnUpdateBehaviour(const AttackUpdateData& data) override;
    bool IsStateValid() override;
    // The heal animation's hit event.
    void OnHealAnimationDone();

    float attackCooldown = 0.f;
    float attackTimer = 0.f;
    // The ally, and its position when last taken.
    HeldTarget healTarget;

private:
    void TakeAlly(const UnitStateData& data);
    void CastAtTarget();
};

}  // namespace Code::Gameplay::Units
