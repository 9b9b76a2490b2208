#pragma once

#include "src/battle/states/BaseUnitState.h"

namespace Code::Gameplay::Units {

// A dying unit: health to 0, colliders off, the death animation unless the death is instant,
// then back to its pool.
class DeathState : public BaseUnitState {
public:
    DeathState() : BaseUnitState(UnitState::Death) {}
    void OnEnter(const UnitStateData& data) override;
    // The end of the death animation.
    void OnDeathAnimaDone();

private:
    bool finished_ = false;
};

}  // namespace Code::Gameplay::Units
