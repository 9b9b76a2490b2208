/*
 * Fills three dungeon cards and a refill countdown for the page's view, and routes the page's
 * actions to other pages or to the info window. SetStateData is the one path to the cards: it runs
 * on entry, on a dungeon reset event and on the Update action, writes into the shared stateData
 * and hands it to the view. OnUpdate rewrites just the timer text in that same object.
 * SetDependencies has to come before OnEnter, because the cards are built from the dungeon
 * manager.
 */
#include "src/screens/states/DungeonsSelectionState.h"

#include "engine/json/EnumNames.h"
#include "src/core/EventBus.h"
#include "src/core/Main.h"
#include "src/core/events/StageEvents.h"
#include "src/progression/DungeonManager.h"
#include "src/progression/UnlockManager.h"
#include "src/screens/GameStateManager.h"
#include "src/screens/InfoLine.h"
#include "src/screens/WindowStateManager.h"
#include "src/screens/states/DungeonInfoData.h"

namespace Code::StateManagement {

using Code::Data::GameplayData::DungeonInstance;
using Code::Data::GameplayData::DungeonType;
using Code::Managers::DungeonManager;

DungeonsSelectionState::DungeonsSelectionState(GameStateManager& stateManager)
    : CommonGameState<DungeonsSelectionController>(stateManager) {
    Type = GameStateType::DungeonsSelection;
    Name = "DungeonsSelectionState";
}

// Covers a page destroyed without OnExit; after a normal exit the subscribed flag turns this into
// a no-op.
DungeonsSelectionState::~DungeonsSelectionState() { UnsubscribeEvents(); }

void DungeonsSelectionState::SetDependencies() {
    Code::Core::Main* main = Code::Core::Main::Instance.Get();
    if (!main) return;
    dungeonManager = main->DungeonManager();
    windowStateManager = main->WindowStateManager;
}

void DungeonsSelectionState::OnEnter(BaseGameState* previousState, const Payload& data) {
    ShowBottomPanel(true);
    SubscribeEvents();
    stateData = std::make_shared<DungeonsSelectionStateData>();
    // The pointer form of any_cast gives null for another payload type, so an entry from elsewhere
    // than a dungeon opens no window.
    if (const auto* played = std::any_cast<std::shared_ptr<DungeonInstance>>(&data)) playedDungeon = *played;
    SetStateData();
    if (playedDungeon && windowStateManager) {
        DungeonInfoData info;
        info.dungeonType = playedDungeon->dungeonType;
        windowStateManager->ChangeState(WindowStateType::DungeonInfo, Payload(info));
    }
    entered_ = true;
}

void DungeonsSelectionState::OnExit(BaseGameState* nextState, const Payload& data) {
    UnsubscribeEvents();
    // Without this, a later entry that brings no dungeon would reopen the window of the old run.
    playedDungeon.reset();
}

void DungeonsSelectionState::SubscribeEvents() {
    Code::Core::Main* main = Code::Core::Main::Instance.Get();
    // The flag prevents a double registration. With no bus it stays false, so a later call can
    // still register.
    if (subscribed || !main || !main->EventBus) return;
    main->EventBus->Register<Code::Events::OnDungeonReset>(this, 0);
    subscribed = true;
}

void DungeonsSelectionState::UnsubscribeEvents() {
    if (!subscribed) return;
    subscribed = false;
    if (Code::Core::Main* main = Code::Core::Main::Instance.Get(); main && main->EventBus)
        main->EventBus->Unregister<Code::Events::OnDungeonReset>(this);
}

void DungeonsSelectionState::OnEvent(Code::Core::IEvent& event) {
    if (event.Is<Code::Events::OnDungeonReset>()) SetStateData();
}

Code::UI::DungeonItemData DungeonsSelectionState::CardOf(DungeonType type, int32_t keys) const {
    // The enumerator's name is both the card's title and the key of the unlock lookups, so
    // renaming one changes both.
    const std::string name(engine::EnumToName(type));
    Code::UI::DungeonItemData card;
    card.dungeonName = name;
    card.dungeonType = type;
    // May be null; the progress text is then "Progress " with no dungeon after it.
    auto next = dungeonManager ? dungeonManager->GetDungeonInstance(type) : nullptr;
    card.progress = "Progress " + (next ? next->dungeonDisplayName : std::string());
    card.remainingKeyCount = keys;
    card.maxKeyCount = DungeonManager::MaxKeyCount;
    Code::Core::Main* main = Code::Core::Main::Instance.Get();
    // Without an unlock manager the card keeps the lock values that DungeonItemData starts with.
    if (auto* unlocks = main ? main->UnlockManager() : nullptr) {
        card.isUnlocked = unlocks->IsDungeonUnlocked(name);
        card.unlockText = unlocks->GetDungeonUnlockText(name);
    }
    return card;
}

void DungeonsSelectionState::SetStateData() {
    if (!dungeonManager) return;
    const int32_t resources = dungeonManager->GetRemainingCount(DungeonType::Resources);
    const int32_t heroes = dungeonManager->GetRemainingCount(DungeonType::Heroes);
    const int32_t talents = dungeonManager->GetRemainingCount(DungeonType::Talents);
    // The bare time, which OnUpdate soon replaces with the labelled text.
    stateData->resetText = dungeonManager->GetRemainingCooldownTimeFormatted();
    stateData->resourceDungeonData = CardOf(DungeonType::Resources, resources);
    stateData->heroDungeonData = CardOf(DungeonType::Heroes, heroes);
    stateData->talentDungeonData = CardOf(DungeonType::Talents, talents);
    if (DungeonsSelectionController* view = Controller.Get()) view->SetData(stateData);
}

void DungeonsSelectionState::OnUpdate() {
    DungeonsSelectionController* view = Controller.Get();
    // SetTimer takes no argument, so the text has to be in stateData before the call.
    if (!entered_ || !view || !dungeonManager) return;
    stateData->resetText =
        "<color=#E1C8BE>Keys will be updated in:</color> " + dungeonManager->GetRemainingCooldownTimeFormatted();
    view->SetTimer();
}

void DungeonsSelectionState::OnAction(GameAction action, const Payload& data) {
    BaseGameState::OnAction(action, data);
    // The base class gets each action, but the page's own reactions wait until OnEnter has
    // finished.
    if (!entered_) return;
    auto* machine = static_cast<GameStateManager*>(StateManager);
    DungeonsSelectionController* view = Controller.Get();
    switch (action) {
        case GameAction::MainGameplay:
            machine->ChangeState(GameStateType::MainGameplay, {});
            break;
        case GameAction::FloatingInfoLine:
            if (const auto* text = std::any_cast<std::string>(&data)) InfoLine::Show(*text);
            break;
        case GameAction::Dungeon:
            // The payload is passed on unchanged, so the sender of the action must supply what the
            // info window expects.
            if (windowStateManager) windowStateManager->ChangeState(WindowStateType::DungeonInfo, data);
            if (view) view->DisableTutorial();
            break;
        case GameAction::Update:
            SetStateData();
            break;
        case GameAction::Hero:
            if (view) view->DisableTutorialHeroes();
            machine->ChangeState(GameStateType::Hero, {});
            break;
        case GameAction::Talents:
            machine->ChangeState(GameStateType::Talents, {});
            break;
        case GameAction::OnDungeonWindowClose:
            if (view) view->CheckForHeroUpgradeTutorial();
            break;
        default:
            break;
    }
}

}  // namespace Code::StateManagement
