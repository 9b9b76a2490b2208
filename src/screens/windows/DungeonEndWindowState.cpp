/*
 * Shows how a dungeon run or a sweep ended and leads on from there. The entry payload is kept
 * whole for a later restart, while a second record made from it goes to the view. Button presses
 * come back through OnAction, which changes the page through the game state manager and, for
 * Restart and Upgrade, then closes this window.
 */
#include "src/screens/windows/DungeonEndWindowState.h"

#include "engine/core/Log.h"
#include "src/core/Main.h"
#include "src/progression/DungeonManager.h"
#include "src/screens/GameStateManager.h"
#include "src/screens/InfoLine.h"
#include "src/screens/WindowStateManager.h"

namespace Code::StateManagement {

using Code::Data::GameplayData::DungeonInstance;

DungeonEndWindowState::DungeonEndWindowState(WindowStateManager& stateManager)
    : CommonWindowState<DungeonEndWindowController>(stateManager) {
    Type = WindowStateType::DungeonEnd;
}

void DungeonEndWindowState::OnEnter(BaseWindowState* previousState, const Payload& data) {
    CommonWindowState::OnEnter(previousState, data);
    const auto* end = std::any_cast<DungeonEndData>(&data);
    // A payload of another type leaves the default: a loss without a dungeon, from which Restart
    // only shows the key message.
    dungeonEndData = end ? *end : DungeonEndData{};
    // The reward was paid with the win (or the sweep) that opened this window; it is shown here.
    stateData = {};
    stateData.isWin = dungeonEndData.isWin;
    stateData.dungeonData = dungeonEndData.dungeonData;
    // A reward that came with a loss is not passed to the view.
    if (stateData.isWin) stateData.dungeonReward = dungeonEndData.dungeonReward;
    if (DungeonEndWindowController* view = WindowController.Get()) view->SetData(stateData);
}

void DungeonEndWindowState::OnAction(WindowAction action, const Payload& data) {
    BaseWindowState::OnAction(action, data);
    Code::Core::Main* main = Code::Core::Main::Instance.Get();
    GameStateManager* pages = main ? main->GameStateManager : nullptr;
    if (!pages) return;
    switch (action) {
        case WindowAction::Restart: {
            auto* dungeons = main->DungeonManager();
            const auto& played = dungeonEndData.dungeonData;
            // The keys are counted at the press, not when the window opened. A missing dungeon or
            // manager ends in the same message, and the window stays open.
            if (!played || !dungeons || dungeons->GetRemainingCount(played->dungeonType) <= 0) {
                InfoLine::Show("You don't have key \n to enter dungeon");
                break;
            }
            engine::Log::Info("DungeonEndWindowState: Restart dungeon");
            // The manager is asked again for the dungeon of this line instead of reusing the
            // stored one, so Retry gets whichever dungeon the line now stands at.
            pages->HandleAction(GameAction::Retry, Payload(dungeons->GetDungeonInstance(played->dungeonType)));
            StateManager->ChangeState(static_cast<BaseWindowState*>(nullptr));
            break;
        }
        case WindowAction::Upgrade:
            pages->ChangeState(GameStateType::MainGameplay, {});
            StateManager->ChangeState(static_cast<BaseWindowState*>(nullptr));
            break;
        case WindowAction::Exit:
            // Hands on the dungeon that the view bound to the continue button.
            pages->ChangeState(GameStateType::DungeonsSelection, data);
            break;
        default:
            break;
    }
}

}  // namespace Code::StateManagement
