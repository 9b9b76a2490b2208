/*
 * Carries out the actions of the sound window: the mute actions go to the static SoundManager, and
 * Home goes to the game state machine before the window is left. The base class sees every action
 * first.
 */
#include "src/screens/windows/SettingsWindowState.h"

#include "src/core/Main.h"
#include "src/progression/SoundManager.h"
#include "src/screens/GameStateManager.h"
#include "src/screens/WindowStateManager.h"

namespace Code::StateManagement {

SettingsWindowState::SettingsWindowState(WindowStateManager& stateManager) : CommonWindowState<SettingsWindowStateController>(stateManager) {
    Type = WindowStateType::Settings;
}

void SettingsWindowState::OnAction(WindowAction action, const Payload& data) {
    BaseWindowState::OnAction(action, data);
    switch (action) {
        case WindowAction::MuteSfx:
            Code::Managers::SoundManager::MuteSfx();
            // The view keeps no copy of the mute flags and is not told of changes, so the redraw
            // has to follow the mute call.
            if (auto* view = WindowController.Get()) view->SetSettingsIcons();
            break;
        case WindowAction::MuteMusic:
            Code::Managers::SoundManager::MuteMusic();
            if (auto* view = WindowController.Get()) view->SetSettingsIcons();
            break;
        case WindowAction::Home:
            if (Code::Core::Main* main = Code::Core::Main::Instance.Get(); main && main->GameStateManager)
                main->GameStateManager->HandleGameAction(GameAction::MainGameplay);
            // Runs even when Main is missing and the game action above was skipped.
            StateManager->ChangeState(static_cast<BaseWindowState*>(nullptr), Payload{});
            break;
        default:
            break;
    }
}

}  // namespace Code::StateManagement
