#pragma once

#include <string>

#include "src/screens/CommonWindowState.h"
#include "src/screens/windows/DungeonEndWindowController.h"

namespace Code::StateManagement {

// The window that ends a dungeon run.
class DungeonEndWindowState : public CommonWindowState<DungeonEndWindowController> {
public:
    explicit DungeonEndWindowState(WindowStateManager& stateManager);
    std::string GetName() const override { return "win_DungeonEnd"; }
};

}  // namespace Code::StateManagement
