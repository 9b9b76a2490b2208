#pragma once

#include <memory>
#include <string>

#include "src/core/IBaseEventReceiver.h"
#include "src/data/instances/DungeonInstance.h"
#include "src/data/instances/RewardPack.h"
#include "src/screens/CommonGameState.h"
#include "src/screens/states/DungeonStateData.h"
#include "src/screens/views/DungeonController.h"

namespace Code::Core {
class EventBus;
}
namespace Code::Managers {
class DungeonManager;
}

namespace Code::StateManagement {

// The dungeon battle page: it starts the dungeon's battle on the battle host, records a win
// with its reward and the spent key at once, opens the end window a second after the result
// and restarts the same dungeon on a retry while the line has a key.
class DungeonState : public CommonGameState<DungeonController>, public Code::Core::IBaseEventReceiver {
public:
    // Seconds of real time between the result and the end window.
    static constexpr float popupAppearDelay = 1.f;

    explicit DungeonState(GameStateManager& stateManager);
    std::string SceneName() const override { return "Dungeon"; }

    void SetDependencies() override;
    void OnEnter(BaseGameState* previousState, const Payload& data) override;
    void OnExit(BaseGameState* nextState, const Payload& data) override;
    void OnAction(GameAction action, const Payload& data) override;
    void OnUpdate() override;
    void OnEvent(Code::Core::IEvent& event) override {}

    const std::shared_ptr<Code::Data::GameplayData::DungeonInstance>& Dungeon() const { return dungeonInstance; }
    const DungeonStateData& StateData() const { return stateData; }

private:
    // Steps 3 to 5 of the entry: the battle's events, a new record and the view.
    void StartDungeon();
    void Retry();
    void OpenEndWindowLater(bool isWin, std::shared_ptr<Code::Data::GameplayData::RewardPack> reward);

    Code::Core::EventBus* eventBus = nullptr;
    Code::Managers::DungeonManager* dungeonManager = nullptr;
    std::shared_ptr<Code::Data::GameplayData::DungeonInstance> dungeonInstance;
    DungeonStateData stateData;

    // The end window waiting for its delay; dropped on leaving and on a retry.
    bool endPending = false;
    float endDelay = 0.f;
    bool endIsWin = false;
    std::shared_ptr<Code::Data::GameplayData::RewardPack> endReward;
    // The battle of this visit has been decided (a second Win or Lose changes nothing).
    bool decided = false;
};

}  // namespace Code::StateManagement
