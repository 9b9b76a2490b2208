#pragma once

#include "src/screens/GameStateController.h"

namespace Code::StateManagement {

// The view of the dungeon battle page.
class DungeonController : public GameStateController<DungeonController> {};

}  // namespace Code::StateManagement
