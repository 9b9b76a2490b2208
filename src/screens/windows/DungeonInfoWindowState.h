#pragma once

#include <string>

#include "src/screens/CommonWindowState.h"
#include "src/screens/windows/DungeonInfoWindowController.h"

namespace Code::StateManagement {

// The window that shows a dungeon line before entering it.
class DungeonInfoWindowState : public CommonWindowState<DungeonInfoWindowController> {
public:
    explicit DungeonInfoWindowState(WindowStateManager& stateManager);
    std::string GetName() const override { return "win_DungeonInfo"; }
};

}  // namespace Code::StateManagement
