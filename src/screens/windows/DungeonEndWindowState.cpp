#include "src/screens/windows/DungeonEndWindowState.h"

#include "src/screens/WindowStateManager.h"

namespace Code::StateManagement {

DungeonEndWindowState::DungeonEndWindowState(WindowStateManager& stateManager) : CommonWindowState<DungeonEndWindowController>(stateManager) {
    Type = WindowStateType::DungeonEnd;
}

}  // namespace Code::StateManagement
