#pragma once

#include <string>

#include "src/screens/CommonGameState.h"
#include "src/screens/views/DungeonController.h"

namespace Code::StateManagement {

// The dungeon battle page.
class DungeonState : public CommonGameState<DungeonController> {
public:
    explicit DungeonState(GameStateManager& stateManager);
    std::string SceneName() const override { return "Dungeon"; }
};

}  // namespace Code::StateManagement
