#pragma once

#include <string>

#include "src/screens/CommonWindowState.h"
#include "src/screens/windows/SettingsWindowStateController.h"

namespace Code::StateManagement {

// The window that holds the sound toggles. Nothing in the game opens it; the window machine
// does when asked for it by type.
class SettingsWindowState : public CommonWindowState<SettingsWindowStateController> {
public:
    explicit SettingsWindowState(WindowStateManager& stateManager);
    std::string GetName() const override { return "win_Settings"; }
    void OnAction(WindowAction action, const Payload& data) override;
};

}  // namespace Code::StateManagement
