#include "src/screens/states/GameplayState.h"

#include "src/screens/GameStateManager.h"

namespace Code::StateManagement {

GameplayState::GameplayState(GameStateManager& stateManager) : CommonGameState<GameplayController>(stateManager) {
    Type = GameStateType::MainGameplay;
    Name = "GameplayState";
}

}  // namespace Code::StateManagement
