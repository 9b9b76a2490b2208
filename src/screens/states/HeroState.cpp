#include "src/screens/states/HeroState.h"

#include "src/screens/GameStateManager.h"

namespace Code::StateManagement {

HeroState::HeroState(GameStateManager& stateManager) : CommonGameState<HeroController>(stateManager) {
    Type = GameStateType::Hero;
    Name = "HeroState";
}

}  // namespace Code::StateManagement
