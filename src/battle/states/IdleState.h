#pragma once

#include "src/battle/states/BaseUnitState.h"

namespace Code::Gameplay::Units {

// Standing still for one frame; the unit is decided again on the next.
class IdleState : public BaseUnitState {
public:
    IdleState() : BaseUnitState(UnitState::Idle) {}
    void OnEnter(const UnitStateData& data) override;
    bool IsStateValid() override { return false; }
};

// The first state of a unit that does not spawn walking: it faces its side's way of play.
class InitialIdleState : public BaseUnitState {
public:
    InitialIdleState() : BaseUnitState(UnitState::InitialIdle) {}
    void OnEnter(const UnitStateData& data) override;
    bool IsStateValid() override { return false; }
};

}  // namespace Code::Gameplay::Units
