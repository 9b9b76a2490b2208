#pragma once

#include <string>

#include "src/screens/CommonWindowState.h"
#include "src/screens/windows/SettingsWindowStateController.h"

namespace Code::StateManagement {

// The window that holds the sound toggles.
class SettingsWindowState : public CommonWindowState<SettingsWindowStateController> {
public:
    explicit SettingsWindowState(WindowStateManager& stateManager);
    std::string GetName() const override { return "win_Settings"; }
};

}  // namespace Code::StateManagement
