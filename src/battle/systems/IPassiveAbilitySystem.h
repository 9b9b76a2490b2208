#pragma once

#include "engine/core/Ref.h"
#include "src/battle/BaseSystem.h"

namespace Code::Gameplay::Units {
class IDamageable;
class UnitController;
}  // namespace Code::Gameplay::Units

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
    // Whether the unit is listed with abilities that act in place of an attack.
    virtual bool HasAttackBasedPassiveAbilities(const Code::Gameplay::Units::UnitController&) const { return false; }
    // Whether one of those is ready; asked only for a unit listed with them.
    virtual bool IsAttackBasedPassiveAbilityReady(const Code::Gameplay::Units::UnitController&) const { return false; }
    // Each of the unit's attack-based abilities takes the target and acts; called only for a unit
    // listed with them.
    virtual void ExecuteAttackBasedPassiveAbilities(Code::Gameplay::Units::UnitController&,
                                                    const engine::Ref<Code::Gameplay::Units::IDamageable>&) {}
};
}  // namespace Code::Systems
