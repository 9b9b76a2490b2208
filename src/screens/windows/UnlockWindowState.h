#pragma once

#include <string>

#include "src/screens/CommonWindowState.h"
#include "src/screens/IQueueablePopUpState.h"
#include "src/screens/windows/UnlockWindowStateController.h"

namespace Code::StateManagement {

// The window that announces a newly unlocked feature.
class UnlockWindowState : public CommonWindowState<UnlockWindowStateController>, public IQueueablePopUpState {
public:
    explicit UnlockWindowState(WindowStateManager& stateManager);
    std::string GetName() const override { return "win_FeatureUnlock"; }
    // Whether there is an unlock to announce.
    bool CanOpen() override;
};

}  // namespace Code::StateManagement
