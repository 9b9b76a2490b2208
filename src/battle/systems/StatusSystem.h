#pragma once

#include "src/battle/BaseSystem.h"

namespace Code::Systems {

// Owns every status effect on every unit and ticks them.
class StatusSystem : public BaseSystem {};
}  // namespace Code::Systems
