#pragma once

#include "src/battle/states/BaseUnitState.h"

namespace Code::Gameplay::Units {

// A ranged unit shooting its nearest opponent on its cooldown: a projectile of the kind in its
// stats, or an instant hit when it names none.
class RangedAttackState : public BaseUnitState {
public:
    RangedAttackState() : BaseUnitState(UnitState::RangedAttack) {}
    void OnEnter(const UnitStateData& data) override;
    void RefreshState(const UnitStateData& data) override;
    void OnUpdateBehaviour(const AttackUpdateData& data) override;
    bool IsStateValid() override;
    // The attack animation's hit event.
    void OnAttackAnimDone();

    float attackTimer = 0.f;
    // The target, and its position when last taken (on entry, refresh and each shot).
    HeldTarget target;

private:
    void AimAtTarget();
    // One shot at one target.
    void AttackEnemy(const engine::Ref<IDamageable>& target);
};

}  // namespace Code::Gameplay::Units
