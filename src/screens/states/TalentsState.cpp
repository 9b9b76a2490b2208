/*
 * Runs the talents page from entry to exit. SetDependencies fetches the managers and the event
 * bus, OnEnter pushes a fresh record to the view and listens for currency changes, and presses
 * then reach OnAction, which changes page, selects a node or hands a purchase to BuyTalent.
 * Without a Main the managers stay null, so they are tested before use. The subscribed flag ties
 * OnEnter, OnExit and the destructor together.
 */
#include "src/screens/states/TalentsState.h"

#include "src/core/EventBus.h"
#include "src/core/Main.h"
#include "src/core/events/ProgressionEvents.h"
#include "src/data/instances/TalentInstance.h"
#include "src/progression/TalentManager.h"
#include "src/progression/TutorialManager.h"
#include "src/screens/GameStateManager.h"
#include "src/widgets/InfoTextPopup.h"

namespace Code::StateManagement {

using Code::Events::OnCurrencyChanged;
using Code::UI::TalentSelectionActionData;

TalentsState::TalentsState(GameStateManager& stateManager) : CommonGameState<TalentsController>(stateManager) {
    Type = GameStateType::Talents;
    Name = "TalentsState";
}

// Covers a page destroyed without OnExit; after a normal exit the flag is already false and this
// does nothing.
TalentsState::~TalentsState() { Unsubscribe(); }

void TalentsState::SetDependencies() {
    Code::Core::Main* main = Code::Core::Main::Instance.Get();
    if (!main) return;
    talentManager = main->TalentManager();
    tutorialManager = main->TutorialManager();
    eventBus = main->EventBus.get();
}

void TalentsState::OnEnter(BaseGameState* previousState, const Payload& data) {
    ShowBottomPanel(true);
    SetStateData();
    // An id of zero or less, including the -1 used without a manager, means nothing to raise, and
    // this method then neither scrolls nor selects.
    const int32_t highest = talentManager ? talentManager->GetHighestUpgradeableTalentId() : -1;
    TalentsController* view = Controller.Get();
    if (highest > 0 && view) {
        const auto* talent = talentManager->GetTalent(highest);
        view->ScrollToRow(talent ? talent->RowIndex : 0);
        view->OnTalentSelected({highest, engine::Ref<Code::UI::TalentTreeNodeItemUI>(view->TryFindNodeByTalentId(highest))});
    }
    // The flag keeps a second entry without an exit between from registering twice.
    if (eventBus && !subscribed) {
        eventBus->Register<OnCurrencyChanged>(this, 0);
        subscribed = true;
    }
}

void TalentsState::OnExit(BaseGameState* nextState, const Payload& data) { Unsubscribe(); }

void TalentsState::Unsubscribe() {
    if (!subscribed) return;
    // The stored bus is a raw pointer that may outlive its owner, so it is used only while Main
    // still holds that same bus; otherwise just the flag is cleared.
    if (Code::Core::Main* main = Code::Core::Main::Instance.Get(); main && main->EventBus.get() == eventBus)
        eventBus->Unregister<OnCurrencyChanged>(this);
    subscribed = false;
}

void TalentsState::OnEvent(Code::Core::IEvent& event) {
    if (!event.Is<OnCurrencyChanged>()) return;
    if (TalentsController* view = Controller.Get()) view->UpdateTalentTokenCount();
}

void TalentsState::SetStateData() {
    if (!talentManager) return;
    stateData = talentManager->BuildTalentStateData();
    if (TalentsController* view = Controller.Get()) view->SetData(stateData);
}

void TalentsState::OnAction(GameAction action, const Payload& sent) {
    // The payload lives in the pressed button, which the handling registers anew: keep a copy.
    const Payload data = sent;
    BaseGameState::OnAction(action, data);
    // The base class handles the action first; if the page is not entered afterwards, the rest is
    // skipped.
    if (!entered_) return;
    auto* machine = static_cast<GameStateManager*>(StateManager);
    TalentsController* view = Controller.Get();
    switch (action) {
        case GameAction::MainGameplay: machine->ChangeState(GameStateType::MainGameplay, {}); break;
        case GameAction::FloatingInfoLine:
            // The pointer form of any_cast gives null for another payload type, so a mismatched
            // payload is ignored instead of throwing.
            if (const auto* text = std::any_cast<std::string>(&data))
                if (auto* popup = Code::UI::InfoTextPopup::Instance.Get()) popup->ActivateInfoTextPopup(*text);
            break;
        case GameAction::DungeonsSelection: machine->ChangeState(GameStateType::DungeonsSelection, {}); break;
        case GameAction::Update: SetStateData(); break;
        case GameAction::Hero: machine->ChangeState(GameStateType::Hero, {}); break;
        case GameAction::TalentSelection:
            if (const auto* selection = std::any_cast<TalentSelectionActionData>(&data); selection && view) {
                view->OnTalentSelected(*selection);
                if (auto* node = selection->Node.Get()) node->AnimateNode();
            }
            break;
        case GameAction::BuyTalent: BuyTalent(data); break;
        default: break;
    }
}

void TalentsState::BuyTalent(const Payload& data) {
    const auto* selection = std::any_cast<TalentSelectionActionData>(&data);
    if (!selection) return;
    TalentsController* view = Controller.Get();
    // The tutorial is completed before the purchase is tried, so it ends even when IncreaseLevel
    // refuses. A refusal then returns with no refresh and no node animation.
    if (tutorialManager && !tutorialManager->IsTalentsCompleted()) {
        tutorialManager->CompleteTalentsTutorial();
        if (view) view->DisableTutorial();
    }
    if (!talentManager || !talentManager->IncreaseLevel(selection->TalentId)) return;
    if (view) view->RefreshAfterTalentChanged();
    if (auto* node = selection->Node.Get()) node->AnimateNode();
}

}  // namespace Code::StateManagement
