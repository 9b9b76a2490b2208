#pragma once

#include "src/screens/GameStateController.h"

namespace Code::StateManagement {

// The view of the heroes page.
class HeroController : public GameStateController<HeroController> {};

}  // namespace Code::StateManagement
