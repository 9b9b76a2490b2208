#include "src/screens/windows/SettingsWindowState.h"

#include "src/screens/WindowStateManager.h"

namespace Code::StateManagement {

SettingsWindowState::SettingsWindowState(WindowStateManager& stateManager) : CommonWindowState<SettingsWindowStateController>(stateManager) {
    Type = WindowStateType::Settings;
}

}  // namespace Code::StateManagement
