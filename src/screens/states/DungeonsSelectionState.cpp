#include "src/screens/states/DungeonsSelectionState.h"

#include "src/screens/GameStateManager.h"

namespace Code::StateManagement {

DungeonsSelectionState::DungeonsSelectionState(GameStateManager& stateManager) : CommonGameState<DungeonsSelectionController>(stateManager) {
    Type = GameStateType::DungeonsSelection;
    Name = "DungeonsSelectionState";
}

}  // namespace Code::StateManagement
