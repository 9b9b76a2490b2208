#include "src/screens/windows/ItemInfoCompareWindowState.h"

#include "src/screens/WindowStateManager.h"

namespace Code::StateManagement {

ItemInfoCompareWindowState::ItemInfoCompareWindowState(WindowStateManager& stateManager) : CommonWindowState<ItemInfoCompareWindowStateController>(stateManager) {
    Type = WindowStateType::ItemInfoCompare;
}

}  // namespace Code::StateManagement
