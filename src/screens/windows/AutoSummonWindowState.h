#pragma once

#include <string>

#include "src/screens/CommonWindowState.h"
#include "src/screens/windows/AutoSummonWindowStateController.h"

namespace Code::StateManagement {

// The window that sets up automatic summoning.
class AutoSummonWindowState : public CommonWindowState<AutoSummonWindowStateController> {
public:
    explicit AutoSummonWindowState(WindowStateManager& stateManager);
    std::string GetName() const override { return "win_AutoSummon"; }
};

}  // namespace Code::StateManagement
