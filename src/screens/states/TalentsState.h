#pragma once

#include <string>

#include "src/core/IBaseEventReceiver.h"
#include "src/progression/TalentTreeRecords.h"
#include "src/screens/CommonGameState.h"
#include "src/screens/views/TalentsController.h"

namespace Code::Core {
class EventBus;
}
namespace Code::Managers {
class TalentManager;
class TutorialManager;
}  // namespace Code::Managers

namespace Code::StateManagement {

// The talents page: builds the tree's record for its view, selects the highest talent that can
// be raised on entry, buys levels with talent tokens and keeps the token count current while
// it is shown.
class TalentsState : public CommonGameState<TalentsController>, public Code::Core::IBaseEventReceiver {
public:
    explicit TalentsState(GameStateManager& stateManager);
    ~TalentsState() override;

    std::string SceneName() const override { return "Talents"; }
    void SetDependencies() override;
    void OnEnter(BaseGameState* previousState, const Payload& data) override;
    void OnExit(BaseGameState* nextState, const Payload& data) override;
    void OnAction(GameAction action, const Payload& data) override;
    void OnEvent(Code::Core::IEvent& event) override;

    void SetStateData();

    Code::UI::TalentStateData stateData;

private:
    void BuyTalent(const Payload& data);
    void Unsubscribe();

    Code::Managers::TalentManager* talentManager = nullptr;
    Code::Managers::TutorialManager* tutorialManager = nullptr;
    Code::Core::EventBus* eventBus = nullptr;
    bool subscribed = false;
};

}  // namespace Code::StateManagement
