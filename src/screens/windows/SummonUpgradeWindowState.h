#pragma once

#include <string>

#include "src/screens/CommonWindowState.h"
#include "src/screens/windows/SummonUpgradeWindowStateController.h"

namespace Code::StateManagement {

// The window that upgrades the summoning altar.
class SummonUpgradeWindowState : public CommonWindowState<SummonUpgradeWindowStateController> {
public:
    explicit SummonUpgradeWindowState(WindowStateManager& stateManager);
    std::string GetName() const override { return "win_SummonUpgrade"; }
};

}  // namespace Code::StateManagement
