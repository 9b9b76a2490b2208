#pragma once

#include "src/screens/BaseWindowStateController.h"

namespace Code::StateManagement {

// The view of the window that upgrades the summoning altar.
class SummonUpgradeWindowStateController : public BaseWindowStateController {};

}  // namespace Code::StateManagement
