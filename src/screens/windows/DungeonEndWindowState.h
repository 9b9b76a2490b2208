#pragma once

#include <string>

#include "src/screens/CommonWindowState.h"
#include "src/screens/windows/DungeonEndData.h"
#include "src/screens/windows/DungeonEndWindowController.h"

namespace Code::StateManagement {

// The window that ends a dungeon run: a win with the reward it paid, or a loss; it leads back
// to the selection page, into the same dungeon again, or to the main page to upgrade.
class DungeonEndWindowState : public CommonWindowState<DungeonEndWindowController> {
public:
    explicit DungeonEndWindowState(WindowStateManager& stateManager);
    std::string GetName() const override { return "win_DungeonEnd"; }

    void OnEnter(BaseWindowState* previousState, const Payload& data) override;
    void OnAction(WindowAction action, const Payload& data) override;

    const DungeonEndStateData& StateData() const { return stateData; }

private:
    DungeonEndData dungeonEndData;
    DungeonEndStateData stateData;
};

}  // namespace Code::StateManagement
