/*
 * Runs one dungeon attempt from entering the page to its result. OnEnter takes the dungeon from
 * the payload and StartDungeon announces the attempt on the event bus; Win or Lose then settles it
 * through OnAction. The result is not shown at once: OpenEndWindowLater stores it, and OnUpdate
 * counts down and opens the end window. Retry starts another attempt on the same instance without
 * leaving the state, so StartDungeon has to reset whatever belongs to a single attempt.
 */
#include "src/screens/states/DungeonState.h"

#include "engine/core/FrameTime.h"
#include "engine/core/Log.h"
#include "engine/json/EnumNames.h"
#include "src/battle/systems/IInventorySystem.h"
#include "src/battle/MainGameplaySystem.h"
#include "src/core/EventBus.h"
#include "src/core/Main.h"
#include "src/core/TextPrettifier.h"
#include "src/core/events/AnalyticsEvents.h"
#include "src/core/events/ApplicationEvents.h"
#include "src/core/events/StageEvents.h"
#include "src/progression/DungeonManager.h"
#include "src/screens/GameStateManager.h"
#include "src/screens/InfoLine.h"
#include "src/screens/WindowCloseMarker.h"
#include "src/screens/WindowStateManager.h"
#include "src/screens/windows/DungeonEndData.h"

namespace Code::StateManagement {

using namespace Code::Events;
using Code::Data::GameplayData::DungeonInstance;
using Code::Data::GameplayData::RewardPack;

namespace {

// Asks the inventory first and falls back to the host's latest value when there is no inventory
// system. Without a host the result is 0.
float CombatPower() {
    Code::Systems::MainGameplaySystem* host = Code::Systems::MainGameplaySystem::Instance.Get();
    if (!host) return 0.f;
    if (host->InventorySystem) return host->InventorySystem->GetCombatPower();
    return host->GetLatestCombatPower();
}

}  // namespace

DungeonState::DungeonState(GameStateManager& stateManager) : CommonGameState<DungeonController>(stateManager) {
    Type = GameStateType::Dungeons;
    Name = "DungeonState";
}

void DungeonState::SetDependencies() {
    Code::Core::Main* main = Code::Core::Main::Instance.Get();
    // Without Main both pointers stay as they are, which is why their users test them for null.
    // The state does not own the event bus.
    if (!main) return;
    eventBus = main->EventBus.get();
    dungeonManager = main->DungeonManager();
}

void DungeonState::OnEnter(BaseGameState* previousState, const Payload& data) {
    // The pointer form of any_cast gives null instead of throwing when the payload holds another
    // type. The state then runs without a dungeon, and the steps that need one are skipped.
    const auto* dungeon = std::any_cast<std::shared_ptr<DungeonInstance>>(&data);
    dungeonInstance = dungeon ? *dungeon : nullptr;
    entered_ = true;
    ShowBottomPanel(false);
    StartDungeon();
}

void DungeonState::StartDungeon() {
    endPending = false;
    endReward.reset();
    // Opens the attempt for one result again. Without this, a retried dungeon would ignore its win
    // or loss.
    decided = false;
    if (eventBus) {
        eventBus->Raise(OnGameplayStarted(GameStateType::Dungeons));
        if (dungeonInstance) {
            eventBus->Raise(OnDungeonStartedAnalytic(dungeonInstance->dungeonType, dungeonInstance->progress, 1));
            eventBus->Raise(OnDungeonStarted(dungeonInstance));
        }
        eventBus->Raise(OnAllyUnitsReachedFormation(true));
    }
    // Built anew so that no text of the previous attempt remains. The stage name stays unset
    // without a dungeon, and the view is filled only if it exists.
    stateData = {};
    if (dungeonInstance)
        stateData.stageName = std::string(engine::EnumToName(dungeonInstance->dungeonType)) + " " + dungeonInstance->dungeonDisplayName;
    stateData.combatText = Code::Core::TextPrettifier::Prettify(CombatPower(), false);
    if (DungeonController* view = Controller.Get()) view->SetData(stateData);
}

void DungeonState::OnExit(BaseGameState* nextState, const Payload& data) {
    // Drops a result still waiting for its delay, so that its window does not open over the next
    // page.
    endPending = false;
    endReward.reset();
    if (eventBus) eventBus->Raise(OnGameplayFinished());
    if (Code::Core::Main* main = Code::Core::Main::Instance.Get(); main && main->WindowStateManager)
        main->WindowStateManager->ChangeState(static_cast<BaseWindowState*>(nullptr), Payload(WindowCloseMarker{}));
}

void DungeonState::OpenEndWindowLater(bool isWin, std::shared_ptr<RewardPack> reward) {
    endPending = true;
    endDelay = popupAppearDelay;
    endIsWin = isWin;
    endReward = std::move(reward);
}

void DungeonState::OnUpdate() {
    if (!endPending) return;
    // Unscaled time keeps the delay the same when the game is paused or sped up. With 0.03 left, a
    // frame of 0.02 leaves 0.01, and the window opens on the next frame.
    endDelay -= engine::FrameTime::UnscaledDeltaTime();
    if (endDelay > 0.f) return;
    // Cleared before the window is opened, so one result opens it once.
    endPending = false;
    DungeonEndData end;
    end.isWin = endIsWin;
    end.dungeonData = dungeonInstance;
    end.dungeonReward = std::move(endReward);
    if (Code::Core::Main* main = Code::Core::Main::Instance.Get(); main && main->WindowStateManager)
        main->WindowStateManager->ChangeState(WindowStateType::DungeonEnd, Payload(end));
}

void DungeonState::OnAction(GameAction action, const Payload& data) {
    BaseGameState::OnAction(action, data);
    if (!entered_) return;
    DungeonController* view = Controller.Get();
    switch (action) {
        case GameAction::Win: {
            // The first result counts. A loss reported after a win, or the reverse, is ignored
            // until StartDungeon runs again.
            if (decided) break;
            decided = true;
            if (view) view->DisableLeaveButton();
            // The key, the progress and the reward are stored in one commit.
            auto reward = dungeonManager && dungeonInstance ? dungeonManager->CompleteWithReward(*dungeonInstance) : nullptr;
            if (!reward) engine::Log::Warning("DungeonState: the win is not recorded, the line has no key left");
            // The window shows a win only if a reward came back. A missing manager, a missing
            // dungeon or a refused completion all open it as not won.
            OpenEndWindowLater(reward != nullptr, reward);
            break;
        }
        case GameAction::Lose:
            if (decided) break;
            decided = true;
            if (view) view->DisableLeaveButton();
            OpenEndWindowLater(false, nullptr);
            break;
        case GameAction::Leave:
            static_cast<GameStateManager*>(StateManager)->ChangeState(GameStateType::DungeonsSelection, Payload(dungeonInstance));
            break;
        case GameAction::Retry:
            Retry();
            break;
        default:
            break;
    }
}

void DungeonState::Retry() {
    if (!dungeonInstance) return;
    // This only checks that a key is left. A missing manager is treated like having none.
    if (!dungeonManager || dungeonManager->GetRemainingCount(dungeonInstance->dungeonType) <= 0) {
        InfoLine::Show("You don't have key \n to enter dungeon");
        return;
    }
    // Closes the previous attempt before StartDungeon raises the next start, so starts and
    // finishes stay paired. The enemies are shuffled before that too, so listeners of the start
    // event receive the new order.
    if (eventBus) eventBus->Raise(OnGameplayFinished());
    dungeonInstance->ShuffleEnemies();
    StartDungeon();
}

}  // namespace Code::StateManagement
