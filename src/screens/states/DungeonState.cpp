#include "src/screens/states/DungeonState.h"

#include "src/screens/GameStateManager.h"

namespace Code::StateManagement {

DungeonState::DungeonState(GameStateManager& stateManager) : CommonGameState<DungeonController>(stateManager) {
    Type = GameStateType::Dungeons;
    Name = "DungeonState";
}

}  // namespace Code::StateManagement
