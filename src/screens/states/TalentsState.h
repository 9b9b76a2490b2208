#pragma once

#include <string>

#include "src/screens/CommonGameState.h"
#include "src/screens/views/TalentsController.h"

namespace Code::StateManagement {

// The talents page: the talent tree.
class TalentsState : public CommonGameState<TalentsController> {
public:
    explicit TalentsState(GameStateManager& stateManager);
    std::string SceneName() const override { return "Talents"; }
};

}  // namespace Code::StateManagement
