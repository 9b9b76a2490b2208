#include "src/screens/windows/UnlockWindowState.h"

#include "src/screens/WindowStateManager.h"

namespace Code::StateManagement {

UnlockWindowState::UnlockWindowState(WindowStateManager& stateManager) : CommonWindowState<UnlockWindowStateController>(stateManager) {
    Type = WindowStateType::Unlock;
}

bool UnlockWindowState::CanOpen() { return false; }

}  // namespace Code::StateManagement
