/*
 * Supplies the fallback behaviour that pages inherit. A page that overrides OnAction keeps the
 * debug menu toggle only if it calls this version, and the bottom bar request is dropped while no
 * interface root or bar exists.
 */
#include "src/screens/BaseGameState.h"

#include "src/screens/GameStateManager.h"
#include "src/widgets/UIHelper.h"

namespace Code::StateManagement {

BaseGameState::BaseGameState(GameStateManager& stateManager) : GameStateMachine::BaseState(stateManager) {}

void BaseGameState::OnAction(GameAction action, const Payload&) {
    if (action == GameAction::DebugMenu) GameStateManager::ToggleDebugMenu();
}

void BaseGameState::ShowBottomPanel(bool shown) {
    Code::Core::UIHelper* ui = Code::Core::UIHelper::Instance.Get();
    Code::Core::IBottomPanel* bar = ui ? ui->BottomPanel() : nullptr;
    if (!bar) return;
    if (shown) bar->Show();
    else bar->Hide();
}

}  // namespace Code::StateManagement
