#pragma once

#include "src/screens/GameStateController.h"

namespace Code::StateManagement {

// The view of the talents page.
class TalentsController : public GameStateController<TalentsController> {};

}  // namespace Code::StateManagement
