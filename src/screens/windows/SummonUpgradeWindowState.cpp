#include "src/screens/windows/SummonUpgradeWindowState.h"

#include "src/screens/WindowStateManager.h"

namespace Code::StateManagement {

SummonUpgradeWindowState::SummonUpgradeWindowState(WindowStateManager& stateManager) : CommonWindowState<SummonUpgradeWindowStateController>(stateManager) {
    Type = WindowStateType::SummonUpgrade;
}

}  // namespace Code::StateManagement
