#include "src/screens/states/TalentsState.h"

#include "src/screens/GameStateManager.h"

namespace Code::StateManagement {

TalentsState::TalentsState(GameStateManager& stateManager) : CommonGameState<TalentsController>(stateManager) {
    Type = GameStateType::Talents;
    Name = "TalentsState";
}

}  // namespace Code::StateManagement
