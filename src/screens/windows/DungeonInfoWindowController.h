#pragma once

#include "src/screens/BaseWindowStateController.h"

namespace Code::StateManagement {

// The view of the window that shows a dungeon line before entering it.
class DungeonInfoWindowController : public BaseWindowStateController {};

}  // namespace Code::StateManagement
