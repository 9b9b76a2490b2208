#pragma once

#include "src/screens/BaseWindowStateController.h"

namespace Code::StateManagement {

// The view of the window that sets a summoned card against the equipped one.
class ItemInfoCompareWindowStateController : public BaseWindowStateController {};

}  // namespace Code::StateManagement
