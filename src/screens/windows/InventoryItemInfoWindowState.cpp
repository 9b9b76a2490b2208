#include "src/screens/windows/InventoryItemInfoWindowState.h"

#include "src/screens/WindowStateManager.h"

namespace Code::StateManagement {

InventoryItemInfoWindowState::InventoryItemInfoWindowState(WindowStateManager& stateManager) : CommonWindowState<InventoryItemInfoWindowStateController>(stateManager) {
    Type = WindowStateType::InventoryItemInfo;
}

}  // namespace Code::StateManagement
