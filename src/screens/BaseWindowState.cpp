/*
 * Closes the current window on Exit by changing to a null state; the cast selects the pointer
 * overload of ChangeState, not the type one.
 */
#include "src/screens/BaseWindowState.h"

#include "src/screens/WindowStateManager.h"

namespace Code::StateManagement {

BaseWindowState::BaseWindowState(WindowStateManager& stateManager) : WindowStateMachine::BaseState(stateManager) {}

void BaseWindowState::OnAction(WindowAction action, const Payload&) {
    if (action == WindowAction::Exit) StateManager->ChangeState(static_cast<BaseWindowState*>(nullptr), Payload{});
}

}  // namespace Code::StateManagement
