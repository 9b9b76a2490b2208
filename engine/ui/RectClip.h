#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Camera;

// Clips everything below its element to the element's rectangle, for drawing and for presses
// (the viewport of a scroll view).
class RectClip : public Component {
public:
    // The element's bounding rectangle on screen (logical pixels, lower-left origin).
    Rect ScreenRect(const Camera* camera) const;
};

}  // namespace engine
