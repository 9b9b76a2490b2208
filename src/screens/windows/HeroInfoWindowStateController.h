#pragma once

#include "src/screens/BaseWindowStateController.h"

namespace Code::StateManagement {

// The view of the window that shows and upgrades a hero.
class HeroInfoWindowStateController : public BaseWindowStateController {};

}  // namespace Code::StateManagement
