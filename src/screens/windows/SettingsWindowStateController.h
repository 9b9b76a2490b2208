#pragma once

#include "src/screens/BaseWindowStateController.h"

namespace Code::StateManagement {

// The view of the window that holds the sound toggles.
class SettingsWindowStateController : public BaseWindowStateController {};

}  // namespace Code::StateManagement
