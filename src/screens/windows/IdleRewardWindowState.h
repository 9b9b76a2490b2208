#pragma once

#include <optional>
#include <string>

#include "src/screens/CommonWindowState.h"
#include "src/screens/windows/IdleRewardWindowStateController.h"

namespace Code::Managers {
class IdleRewardManager;
}

namespace Code::StateManagement {

// The window that pays out idle income: the collected time, the rates and the pending amounts,
// refreshed every few seconds, and Claim.
class IdleRewardWindowState : public CommonWindowState<IdleRewardWindowStateController> {
public:
    explicit IdleRewardWindowState(WindowStateManager& stateManager);
    std::string GetName() const override { return "win_IdleReward"; }

    void SetDependencies() override;
    // The payload is the main screen's flight targets, or none.
    void OnEnter(BaseWindowState* previousState, const Payload& data) override;
    void OnAction(WindowAction action, const Payload& data) override;
    void OnUpdate() override;

    const IdleRewardStateData& StateData() const { return stateData; }

private:
    void SetStateData();

    IdleRewardStateData stateData;
    Code::Managers::IdleRewardManager* idleRewardManager = nullptr;
    std::optional<IdleRewardUIData> idleRewardUIData;
    float updateCooldown = 1.f;
    // Kept across openings.
    float updateTimer = 0.f;
};

}  // namespace Code::StateManagement
