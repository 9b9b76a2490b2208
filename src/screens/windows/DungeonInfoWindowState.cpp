#include "src/screens/windows/DungeonInfoWindowState.h"

#include "src/screens/WindowStateManager.h"

namespace Code::StateManagement {

DungeonInfoWindowState::DungeonInfoWindowState(WindowStateManager& stateManager) : CommonWindowState<DungeonInfoWindowController>(stateManager) {
    Type = WindowStateType::DungeonInfo;
}

}  // namespace Code::StateManagement
