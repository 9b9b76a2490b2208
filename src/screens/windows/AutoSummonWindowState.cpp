#include "src/screens/windows/AutoSummonWindowState.h"

#include "src/screens/WindowStateManager.h"

namespace Code::StateManagement {

AutoSummonWindowState::AutoSummonWindowState(WindowStateManager& stateManager) : CommonWindowState<AutoSummonWindowStateController>(stateManager) {
    Type = WindowStateType::AutoSummon;
}

}  // namespace Code::StateManagement
