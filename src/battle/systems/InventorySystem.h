#pragma once

#include "src/battle/BaseSystem.h"
#include "src/battle/systems/BattleInitData.h"

namespace Code::Systems {

// The equipped cards: it fields the army from them at the battle start.
class InventorySystem : public BaseSystem, public BaseSystemInitializer<InventorySystemData> {
public:
    using BaseSystem::Init;
    void Init(InventorySystemData initializer) override {}
    // Fields the army from the equipped cards.
    virtual void ExecuteCards() {}
};
}  // namespace Code::Systems
