#pragma once

#include "src/battle/states/BaseUnitState.h"

namespace Code::Gameplay::Units {

// Walking towards the current target until it is in range; refreshed every frame with the
// nearest target.
class MoveState : public BaseUnitState {
public:
    MoveState() : BaseUnitState(UnitState::Move) {}
    void OnEnter(const UnitStateData& data) override;
    void RefreshState(const UnitStateData& data) override;
    void OnUpdateBehaviour(const AttackUpdateData& data) override;
    bool IsStateValid() override;
    void OnExit() override;

    engine::Ref<IDamageable> targetEnemy;
    // The target's local position when last taken.
    engine::Vector3 targetPosition;
    float baseSpeed = 0.f;

private:
    void TakeTarget(const UnitStateData& data);
};

// Walking to a fixed point: the march back after a won wave and the walk-in of units spawned
// while the army moves.
class IdleMoveState : public BaseUnitState {
public:
    IdleMoveState() : BaseUnitState(UnitState::IdleMove) {}
    void OnEnter(const UnitStateData& data) override;
    void OnUpdateBehaviour(const AttackUpdateData& data) override;
    bool IsStateValid() override;

    engine::Vector2 targetPosition;
    // Units per second of fixed time.
    float speed = 0.f;
};

}  // namespace Code::Gameplay::Units
