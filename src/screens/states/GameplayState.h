#pragma once

#include <string>

#include "src/screens/CommonGameState.h"
#include "src/screens/views/GameplayController.h"

namespace Code::StateManagement {

// The main battle page: the battle, the summoning altar and the equipment.
class GameplayState : public CommonGameState<GameplayController> {
public:
    explicit GameplayState(GameStateManager& stateManager);
    std::string SceneName() const override { return "Gameplay"; }
};

}  // namespace Code::StateManagement
