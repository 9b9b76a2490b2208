#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Code::Systems {

// Where the inventory shows a change of the army's combat power; the interface's line puts
// itself here when it is made.
class ICombatPowerDisplay : public engine::Component {
public:
    // The display in use, or empty.
    inline static engine::Ref<ICombatPowerDisplay> Current;

    // Shows the change from currentPower to nextCombatPower.
    virtual void OnCombatPowerUpgraded(int32_t currentPower, int32_t nextCombatPower,
                                       bool powerIncreased) = 0;
};

}  // namespace Code::Systems
