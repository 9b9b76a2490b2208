#pragma once

#include "src/battle/BaseSystem.h"
#include "src/battle/systems/BattleInitData.h"

namespace Code::Systems {

// Moves the army and the camera to the next battlefield chunk between waves.
class SceneTransitionSystem : public BaseSystem, public BaseSystemInitializer<SceneTransitionInitializationData> {
public:
    using BaseSystem::Init;
    void Init(SceneTransitionInitializationData initializer) override {}
};
}  // namespace Code::Systems
