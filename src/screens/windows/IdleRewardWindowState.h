#pragma once

#include <string>

#include "src/screens/CommonWindowState.h"
#include "src/screens/windows/IdleRewardWindowStateController.h"

namespace Code::StateManagement {

// The window that pays out idle income.
class IdleRewardWindowState : public CommonWindowState<IdleRewardWindowStateController> {
public:
    explicit IdleRewardWindowState(WindowStateManager& stateManager);
    std::string GetName() const override { return "win_IdleReward"; }
};

}  // namespace Code::StateManagement
