#include "src/screens/windows/IdleRewardWindowState.h"

#include "src/screens/WindowStateManager.h"

namespace Code::StateManagement {

IdleRewardWindowState::IdleRewardWindowState(WindowStateManager& stateManager) : CommonWindowState<IdleRewardWindowStateController>(stateManager) {
    Type = WindowStateType::IdleRewards;
}

}  // namespace Code::StateManagement
