#pragma once

#include "engine/core/Math.h"

namespace engine {
class RectTransform;
}

namespace Code::UI {

// Placing interface rectangles by world points: layout keeps a rectangle's transform on its
// anchored position, so a world placement is written through the anchored position.
class UiPlacement {
public:
    // Moves the rectangle so that its pivot lands on the world point (z is kept).
    static void SetWorldPosition(engine::RectTransform& rect, engine::Vector3 world);
};

}  // namespace Code::UI
