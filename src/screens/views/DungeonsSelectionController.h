#pragma once

#include "src/screens/GameStateController.h"

namespace Code::StateManagement {

// The view of the dungeon selection page.
class DungeonsSelectionController : public GameStateController<DungeonsSelectionController> {};

}  // namespace Code::StateManagement
