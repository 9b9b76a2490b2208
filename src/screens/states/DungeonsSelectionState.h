#pragma once

#include <string>

#include "src/screens/CommonGameState.h"
#include "src/screens/views/DungeonsSelectionController.h"

namespace Code::StateManagement {

// The dungeon selection page: one card per dungeon line.
class DungeonsSelectionState : public CommonGameState<DungeonsSelectionController> {
public:
    explicit DungeonsSelectionState(GameStateManager& stateManager);
    std::string SceneName() const override { return "DungeonsSelection"; }
};

}  // namespace Code::StateManagement
