#pragma once

#include <string>

#include "src/screens/CommonWindowState.h"
#include "src/screens/windows/HeroInfoWindowStateController.h"

namespace Code::StateManagement {

// The window that shows and upgrades a hero.
class HeroInfoWindowState : public CommonWindowState<HeroInfoWindowStateController> {
public:
    explicit HeroInfoWindowState(WindowStateManager& stateManager);
    std::string GetName() const override { return "win_HeroInfoWindow"; }
};

}  // namespace Code::StateManagement
