#pragma once

#include "engine/core/Component.h"

namespace engine {

class RectTransform;
class Canvas;

// Base of the interface components: reaches the element's rectangle (added when missing) and
// its canvas, and hears when layout changes the rectangle's size.
class UiElement : public Component {
public:
    RectTransform& GetRectTransform();
    // The nearest enabled canvas at or above this element, or nullptr.
    Canvas* GetCanvas() const;

    // Called by the layout pass after the rectangle's size changed.
    virtual void OnRectSizeChanged() {}
};

}  // namespace engine
