#pragma once

#include "engine/core/Math.h"
#include "engine/motion/Tween.h"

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
    // A fading position shake written through the anchored position, bound to the rectangle;
    // the rectangle is back on its place when the shake ends or is killed.
    static engine::Tween ShakeAnchoredPosition(engine::RectTransform& rect, float duration, float strength, int vibrato);
};

}  // namespace Code::UI
