#pragma once

#include "src/screens/BaseWindowStateController.h"

namespace Code::StateManagement {

// The view of the window that shows an equipped card.
class InventoryItemInfoWindowStateController : public BaseWindowStateController {};

}  // namespace Code::StateManagement
