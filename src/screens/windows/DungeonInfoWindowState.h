#pragma once

#include <memory>
#include <string>

#include "src/data/enums/DungeonType.h"
#include "src/screens/CommonWindowState.h"
#include "src/screens/windows/DungeonInfoStateData.h"
#include "src/screens/windows/DungeonInfoWindowController.h"

namespace Code::Managers {
class DungeonManager;
class RewardManager;
}  // namespace Code::Managers

namespace Code::StateManagement {

class GameStateManager;

// The window that shows a dungeon line before entering it: its next dungeon, the keys and the
// reward. Entering takes the player to the dungeon's battle page; sweeping spends a key and
// pays the last cleared dungeon's reward at once. Neither is possible without a key.
class DungeonInfoWindowState : public CommonWindowState<DungeonInfoWindowController> {
public:
    explicit DungeonInfoWindowState(WindowStateManager& stateManager);
    std::string GetName() const override { return "win_DungeonInfo"; }

    void SetDependencies() override;
    void OnEnter(BaseWindowState* previousState, const Payload& data) override;
    void OnExit(BaseWindowState* nextState, const Payload& data) override;
    void OnAction(WindowAction action, const Payload& data) override;

    const std::shared_ptr<DungeonInfoStateData>& StateData() const { return stateData; }

private:
    void SetStateData();
    void Start();
    void Sweep(const Payload& data);

    std::shared_ptr<DungeonInfoStateData> stateData;
    Code::Data::GameplayData::DungeonType dungeonType{};
    std::string dungeonImage;
    Code::Managers::DungeonManager* dungeonManager = nullptr;
    Code::Managers::RewardManager* rewardManager = nullptr;
    GameStateManager* gameStateManager = nullptr;
};

}  // namespace Code::StateManagement
