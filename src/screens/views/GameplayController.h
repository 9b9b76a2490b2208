#pragma once

#include "src/screens/GameStateController.h"

namespace Code::StateManagement {

// The view of the main battle page.
class GameplayController : public GameStateController<GameplayController> {};

}  // namespace Code::StateManagement
