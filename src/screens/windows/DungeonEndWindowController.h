#pragma once

#include "src/screens/BaseWindowStateController.h"

namespace Code::StateManagement {

// The view of the window that ends a dungeon run.
class DungeonEndWindowController : public BaseWindowStateController {};

}  // namespace Code::StateManagement
