#include "src/screens/windows/HeroInfoWindowState.h"

#include "src/screens/WindowStateManager.h"

namespace Code::StateManagement {

HeroInfoWindowState::HeroInfoWindowState(WindowStateManager& stateManager) : CommonWindowState<HeroInfoWindowStateController>(stateManager) {
    Type = WindowStateType::HeroInfo;
}

}  // namespace Code::StateManagement
