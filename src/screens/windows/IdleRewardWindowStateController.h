#pragma once

#include "src/screens/BaseWindowStateController.h"

namespace Code::StateManagement {

// The view of the window that pays out idle income.
class IdleRewardWindowStateController : public BaseWindowStateController {};

}  // namespace Code::StateManagement
