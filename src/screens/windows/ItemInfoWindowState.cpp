#include "src/screens/windows/ItemInfoWindowState.h"

#include "src/screens/WindowStateManager.h"

namespace Code::StateManagement {

ItemInfoWindowState::ItemInfoWindowState(WindowStateManager& stateManager) : CommonWindowState<ItemInfoWindowStateController>(stateManager) {
    Type = WindowStateType::ItemInfo;
}

}  // namespace Code::StateManagement
