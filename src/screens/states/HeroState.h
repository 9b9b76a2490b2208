#pragma once

#include <string>

#include "src/screens/CommonGameState.h"
#include "src/screens/views/HeroController.h"

namespace Code::StateManagement {

// The heroes page: the hero slots and the deck.
class HeroState : public CommonGameState<HeroController> {
public:
    explicit HeroState(GameStateManager& stateManager);
    std::string SceneName() const override { return "Heroes"; }
};

}  // namespace Code::StateManagement
