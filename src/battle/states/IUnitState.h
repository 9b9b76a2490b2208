#pragma once

#include "engine/core/Ref.h"
#include "src/battle/states/UnitState.h"
#include "src/battle/states/UnitStateData.h"

namespace Code::Gameplay::Units {

class UnitController;

// What the unit state system asks of every unit state.
class IUnitState {
public:
    virtual ~IUnitState() = default;

    virtual UnitState UnitStateType() const = 0;
    virtual engine::Ref<UnitController> Unit() const = 0;
    virtual void SetUnit(engine::Ref<UnitController> unit) = 0;
    virtual void OnEnter(const UnitStateData& data) = 0;
    virtual void OnUpdateBehaviour(const AttackUpdateData& data) = 0;
    virtual void OnExit() = 0;
    // False once the state has nothing left to do and the unit must be decided again.
    virtual bool IsStateValid() = 0;
    // The decision chose this state again: take the new record without restarting.
    virtual void RefreshState(const UnitStateData& data) = 0;
};

}  // namespace Code::Gameplay::Units
