/*
 * Prepares the dungeon info window for one line and carries out its Enter and Sweep presses. On
 * entry the line is taken from the payload, and a record of its next dungeon, keys and rewards is
 * built from the managers and given to the view. The payloads bound there come back through
 * OnAction. Enter checks the keys again, closes open tutorial steps and changes the page; Sweep
 * pays at once and opens the end window with the result. OnExit drops the record, so both do
 * nothing without a new entry.
 */
#include "src/screens/windows/DungeonInfoWindowState.h"

#include "engine/json/EnumNames.h"
#include "src/core/EventBus.h"
#include "src/core/Main.h"
#include "src/core/events/StageEvents.h"
#include "src/progression/DungeonManager.h"
#include "src/progression/RewardManager.h"
#include "src/progression/TutorialManager.h"
#include "src/screens/GameStateManager.h"
#include "src/screens/InfoLine.h"
#include "src/screens/WindowStateManager.h"
#include "src/screens/states/DungeonInfoData.h"
#include "src/screens/windows/DungeonEndData.h"

namespace Code::StateManagement {

using Code::Data::GameplayData::DungeonInstance;
using Code::Data::GameplayData::DungeonType;

namespace {

// Names the key icon of a line, used when the icon table has no entry under the line's own name. A
// line without a key gives an empty name.
const char* KeyOf(DungeonType type) {
    switch (type) {
        case DungeonType::Resources: return "KeyGolden";
        case DungeonType::Heroes: return "KeyRed";
        case DungeonType::Talents: return "KeyBlue";
        default: return "";
    }
}

}  // namespace

DungeonInfoWindowState::DungeonInfoWindowState(WindowStateManager& stateManager)
    : CommonWindowState<DungeonInfoWindowController>(stateManager) {
    Type = WindowStateType::DungeonInfo;
}

void DungeonInfoWindowState::SetDependencies() {
    Code::Core::Main* main = Code::Core::Main::Instance.Get();
    // The managers then stay null, and the methods below test each of them before use.
    if (!main) return;
    dungeonManager = main->DungeonManager();
    rewardManager = main->RewardManager();
    gameStateManager = main->GameStateManager;
}

void DungeonInfoWindowState::OnEnter(BaseWindowState* previousState, const Payload& data) {
    CommonWindowState::OnEnter(previousState, data);
    if (const auto* info = std::any_cast<DungeonInfoData>(&data)) {
        dungeonType = info->dungeonType;
        // An entry without a picture keeps the one from before; OnExit resets the line but not the
        // picture.
        if (!info->dungeonImage.empty()) dungeonImage = info->dungeonImage;
    }
    // The record and the view are filled before the event goes out, so its listeners find the
    // window ready.
    SetStateData();
    if (Code::Core::Main* main = Code::Core::Main::Instance.Get(); main && main->EventBus)
        main->EventBus->Raise(Code::Events::OnDungeonInfoWindowOpened());
}

void DungeonInfoWindowState::SetStateData() {
    auto record = std::make_shared<DungeonInfoStateData>();
    const int32_t keys = dungeonManager ? dungeonManager->GetRemainingCount(dungeonType) : 0;
    auto next = dungeonManager ? dungeonManager->GetDungeonInstance(dungeonType) : nullptr;
    record->dungeonType = dungeonType;
    record->dungeonName = dungeonType == DungeonType::None ? std::string() : std::string(engine::EnumToName(dungeonType));
    record->dungeonLevel = next ? next->dungeonDisplayName : std::string();
    record->dungeonImage = dungeonImage;
    // The icon table names keys by their kind; a line's own name comes first.
    if (rewardManager)
        record->dungeonKeyImage = rewardManager->GetRewardIcon(engine::EnumToName(dungeonType))
                                      .value_or(rewardManager->GetRewardIcon(KeyOf(dungeonType)).value_or(""));
    // The 2 is fixed text and does not limit the count: one key reads "1 / 2".
    record->dungeonRequirement = std::to_string(keys) + " / 2";
    // Sweeping needs progress of at least 2; at 1 it stays closed.
    record->isSweepEnabled = next && next->progress > 1;
    record->isAffordable = keys > 0;
    record->previousDungeonData = dungeonManager ? dungeonManager->GetPreviousDUngeonInstance(dungeonType) : nullptr;
    // Both buttons pay what is shown: a win the next dungeon's kept reward, a sweep the last
    // cleared one's. Each is rolled once and kept until it is paid.
    if (dungeonManager && next) record->dungeonRewardPack = dungeonManager->GetKeptReward(*next);
    if (dungeonManager && record->isSweepEnabled && record->previousDungeonData)
        record->sweepRewardPack = dungeonManager->GetKeptReward(*record->previousDungeonData);
    record->dungeonData = next;
    // Each call makes a new record and swaps it in whole, so no field of an earlier line is left
    // over.
    stateData = record;
    if (DungeonInfoWindowController* view = WindowController.Get()) view->SetData(*stateData);
}

void DungeonInfoWindowState::OnExit(BaseWindowState* nextState, const Payload& data) {
    CommonWindowState::OnExit(nextState, data);
    // Sent before the record and the line are reset below.
    if (gameStateManager) gameStateManager->HandleGameAction(GameAction::OnDungeonWindowClose);
    stateData.reset();
    dungeonType = DungeonType::None;
}

void DungeonInfoWindowState::OnAction(WindowAction action, const Payload& data) {
    BaseWindowState::OnAction(action, data);
    switch (action) {
        case WindowAction::FloatingText:
            // The message is bound as std::string because any_cast needs the exact type; a bare
            // string literal would be stored as a pointer and not be shown.
            if (const auto* text = std::any_cast<std::string>(&data)) InfoLine::Show(*text);
            break;
        case WindowAction::Start:
            Start();
            break;
        case WindowAction::Sweep:
            Sweep(data);
            break;
        default:
            break;
    }
}

void DungeonInfoWindowState::Start() {
    if (!stateData || !stateData->dungeonData || !gameStateManager) return;
    // The button is bound to a toast without keys; a press that comes anyway enters nothing.
    if (!dungeonManager || dungeonManager->GetRemainingCount(stateData->dungeonData->dungeonType) <= 0) {
        InfoLine::Show("You don't have key \n to enter dungeon");
        return;
    }
    Code::Core::Main* main = Code::Core::Main::Instance.Get();
    auto* tutorial = main ? main->TutorialManager() : nullptr;
    DungeonInfoWindowController* view = WindowController.Get();
    // The two steps are tested one after the other, not as alternatives, so a first run on the
    // Heroes line can complete both.
    if (tutorial && !tutorial->IsDungeonCompleted()) {
        tutorial->CompleteDungeonTutorial();
        if (view) view->DisableTutorial();
    }
    if (tutorial && stateData->dungeonData->dungeonType == DungeonType::Heroes && !tutorial->IsDungeonHeroCompletedFirstStep()) {
        tutorial->CompleteDungeonHeroTutorialFirstStep();
        if (view) view->DisableTutorial();
    }
    // OnExit resets stateData, so the dungeon is held in a local pointer of its own while the page
    // and the window change.
    std::shared_ptr<DungeonInstance> dungeon = stateData->dungeonData;
    WindowStateManager* windows = static_cast<WindowStateManager*>(StateManager);
    gameStateManager->ChangeState(GameStateType::Dungeons, Payload(dungeon));
    windows->ChangeState(static_cast<BaseWindowState*>(nullptr));
}

void DungeonInfoWindowState::Sweep(const Payload& data) {
    if (!stateData || !stateData->dungeonData || !dungeonManager) return;
    const auto* previous = std::any_cast<std::shared_ptr<DungeonInstance>>(&data);
    // The sweep pays the dungeon bound to the button, the last cleared one, and not the next one
    // in stateData. A payload of another type or a null pointer ends the sweep before the manager
    // is called.
    std::shared_ptr<DungeonInstance> paid = previous ? *previous : nullptr;
    if (!paid) return;
    auto reward = dungeonManager->SweepWithReward(*stateData->dungeonData, *paid);
    // No reward means the sweep did not take place; the window stays open with the message.
    if (!reward) {
        InfoLine::Show("You don't have key \n to sweep dungeon");
        return;
    }
    if (gameStateManager) gameStateManager->HandleGameAction(GameAction::Update);
    DungeonEndData end;
    end.isWin = true;
    // The end window names the dungeon that was swept, so its title and buttons refer to that one
    // and not to the next.
    end.dungeonData = paid;
    end.dungeonReward = reward;
    StateManager->ChangeState(WindowStateType::DungeonEnd, Payload(end));
}

}  // namespace Code::StateManagement
