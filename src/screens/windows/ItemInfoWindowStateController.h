#pragma once

#include "src/screens/BaseWindowStateController.h"

namespace Code::StateManagement {

// The view of the window that offers a newly summoned card.
class ItemInfoWindowStateController : public BaseWindowStateController {};

}  // namespace Code::StateManagement
