#pragma once

#include "src/battle/BaseSystem.h"
#include "src/battle/systems/BattleInitData.h"

namespace Code::Systems {

// Builds each unit's numbers when it spawns and applies talents, heroes and stat cards.
class StatsSystem : public BaseSystem, public BaseSystemInitializer<StatsSystemData> {
public:
    using BaseSystem::Init;
    void Init(StatsSystemData initializer) override {}
};
}  // namespace Code::Systems
