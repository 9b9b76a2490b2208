#include "src/screens/BaseGameState.h"

#include "src/screens/GameStateManager.h"

namespace Code::StateManagement {

BaseGameState::BaseGameState(GameStateManager& stateManager) : GameStateMachine::BaseState(stateManager) {}

void BaseGameState::OnAction(GameAction action, const Payload&) {
    if (action == GameAction::DebugMenu) GameStateManager::ToggleDebugMenu();
}

}  // namespace Code::StateManagement
