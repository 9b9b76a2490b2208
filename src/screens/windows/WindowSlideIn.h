#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
class RectTransform;
}  // namespace engine

namespace Code::UI {

// The slide of an item window's panel from below the screen to its resting place, shared by
// the item windows. The resting place is taken once per view.
class WindowSlideIn {
public:
    void CachePositionsIfNeeded(engine::RectTransform* container);
    // Kills the panel's tweens and moves it up over 0.4 s of game time.
    void SlideInWindow(engine::RectTransform* container);

    bool isInitialPositionCached = false;
    engine::Vector2 cachedAnchoredPosition;
    float cachedOffscreenY = 0.f;
};

}  // namespace Code::UI
