#pragma once

#include <memory>
#include <string>

#include "src/core/IBaseEventReceiver.h"
#include "src/data/instances/DungeonInstance.h"
#include "src/screens/CommonGameState.h"
#include "src/screens/states/DungeonsSelectionStateData.h"
#include "src/screens/views/DungeonsSelectionController.h"

namespace Code::Managers {
class DungeonManager;
}

namespace Code::StateManagement {

class WindowStateManager;

// The dungeon selection page: one card per dungeon line and the key refill timer. A card of an
// unlocked line opens its info window; coming back from a dungeon reopens the window of the
// line just played.
class DungeonsSelectionState : public CommonGameState<DungeonsSelectionController>, public Code::Core::IBaseEventReceiver {
public:
    explicit DungeonsSelectionState(GameStateManager& stateManager);
    ~DungeonsSelectionState() override;

    std::string SceneName() const override { return "DungeonsSelection"; }
    void SetDependencies() override;
    void OnEnter(BaseGameState* previousState, const Payload& data) override;
    void OnExit(BaseGameState* nextState, const Payload& data) override;
    void OnAction(GameAction action, const Payload& data) override;
    void OnUpdate() override;
    void SubscribeEvents() override;
    void UnsubscribeEvents() override;
    void OnEvent(Code::Core::IEvent& event) override;

    // Rebuilds the three card records and hands them to the view.
    void SetStateData();

    const DungeonsSelectionStateData& StateData() const { return *stateData; }

private:
    Code::UI::DungeonItemData CardOf(Code::Data::GameplayData::DungeonType type, int32_t keys) const;

    std::shared_ptr<DungeonsSelectionStateData> stateData = std::make_shared<DungeonsSelectionStateData>();
    std::shared_ptr<Code::Data::GameplayData::DungeonInstance> playedDungeon;
    Code::Managers::DungeonManager* dungeonManager = nullptr;
    WindowStateManager* windowStateManager = nullptr;
    bool subscribed = false;
};

}  // namespace Code::StateManagement
