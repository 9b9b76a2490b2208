#pragma once

#include "src/screens/BaseWindowStateController.h"

namespace Code::StateManagement {

// The view of the window that sets up automatic summoning.
class AutoSummonWindowStateController : public BaseWindowStateController {};

}  // namespace Code::StateManagement
