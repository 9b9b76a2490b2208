#pragma once

#include "src/battle/BaseSystem.h"

namespace Code::Gameplay::Units {
class UnitController;
}

namespace Code::Systems {

// What the battle asks of the passive ability system. The battle's own default builds no
// abilities; the army's abilities put the real system in its place on the host's factory.
class IPassiveAbilitySystem : public BaseSystem {
public:
    // Whether one of the unit's timed abilities is running; the unit's state machine then leaves
    // it alone.
    virtual bool IsTimeBasedPassiveAbilityExecuting(const Code::Gameplay::Units::UnitController&) const {
        return false;
    }
};
}  // namespace Code::Systems
