#pragma once

#include <optional>
#include <string>

#include "src/screens/CommonWindowState.h"
#include "src/screens/IQueueablePopUpState.h"
#include "src/screens/windows/UnlockDataUI.h"
#include "src/screens/windows/UnlockWindowStateController.h"

namespace Code::StateManagement {

// The window that announces newly unlocked content, one piece at a time. The pop-up queue asks
// it whether something waits; the gates' stored acknowledgements and the dungeon and hero
// records say what was announced already, so nothing is announced twice, also after a restart.
class UnlockWindowState : public CommonWindowState<UnlockWindowStateController>, public IQueueablePopUpState {
public:
    explicit UnlockWindowState(WindowStateManager& stateManager);
    std::string GetName() const override { return "win_FeatureUnlock"; }

    // Finds the next content to announce and keeps it for the next entry. Content whose gate
    // asks for no window is settled on the way without one.
    bool CanOpen() override;
    void OnEnter(BaseWindowState* previousState, const Payload& data) override;
    void OnAction(WindowAction action, const Payload& data) override;

    const std::optional<UnlockDataUI>& PendingUnlockData() const { return _pendingUnlockData; }

private:
    // Takes the player to the announced content and records the announcement.
    void ShowUnlocked(const UnlockDataUI& data);
    void Close();

    std::optional<UnlockDataUI> _pendingUnlockData;
};

}  // namespace Code::StateManagement
