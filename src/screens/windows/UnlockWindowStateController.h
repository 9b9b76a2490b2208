#pragma once

#include "src/screens/BaseWindowStateController.h"

namespace Code::StateManagement {

// The view of the window that announces a newly unlocked feature.
class UnlockWindowStateController : public BaseWindowStateController {};

}  // namespace Code::StateManagement
