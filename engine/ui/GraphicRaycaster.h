#pragma once

#include "engine/core/Component.h"

namespace engine {

// The pointer receiver of a canvas: without one (enabled, beside the canvas) no press lands on
// the canvas's graphics. Added to and removed from an element at run time to let a lifted
// element take presses.
class GraphicRaycaster : public Component {};

}  // namespace engine
