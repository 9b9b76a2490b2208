/*
 * Builds the reward rows, which reach the reward manager and the window machine through the main
 * object at the moment of the press.
 */
#include "src/screens/debug/DebugPageRewards.h"

#include "src/core/Main.h"
#include "src/progression/RewardManager.h"
#include "src/screens/WindowStateManager.h"

namespace Code::DebugTools {

void DebugPageRewards::InitButtonsData(const std::string& buttonTemplate, engine::RectTransform* parent) {
    using Code::StateManagement::WindowStateType;
    buttonsData = {
        {"Level Up", [] {}},
        {"Add Patrol Time", [] {
             if (auto* main = Code::Core::Main::Instance.Get())
                 if (auto* rewards = main->RewardManager()) rewards->IncreasePatrolTimer();
         }},
        {"Get Reward", [] {
             auto* main = Code::Core::Main::Instance.Get();
             if (!main || !main->WindowStateManager) return;
             // A missing reward manager doesn't stop this row, unlike a missing window machine:
             // the window change is still asked for, with a null reward in its payload, so
             // whatever takes the payload must expect null.
             auto* rewards = main->RewardManager();
             main->WindowStateManager->ChangeState(WindowStateType::Reward,
                                                   Code::StateManagement::Payload(rewards ? rewards->GetFullLevelReward() : nullptr));
         }},
    };
    CreateButtons(buttonsData, buttonTemplate, parent);
}

}  // namespace Code::DebugTools
