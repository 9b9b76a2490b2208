#pragma once

#include "src/battle/BaseSystem.h"

namespace Code::Gameplay::Units {
class UnitController;
}

namespace Code::Systems {

// Builds the units' time-based abilities and runs their cooldowns.
class PassiveAbilitySystem : public BaseSystem {
public:
    // Whether one of the unit's timed abilities is running; none runs until abilities exist.
    virtual bool IsTimeBasedPassiveAbilityExecuting(const Code::Gameplay::Units::UnitController&) const {
        return false;
    }
};
}  // namespace Code::Systems
