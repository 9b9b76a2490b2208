/*
 * Works out a graphic's drawn colour and tests points against its whole rectangle, which
 * subclasses can narrow by overriding HitTest.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/CanvasPoints.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Channels multiply, so alpha 0.8 under tint alpha 0.5 and group 0.5 gives 0.2.
Color Graphic::DrawnColor(float groupAlpha) const {
    return {color.r * stateTint.r, color.g * stateTint.g, color.b * stateTint.b, color.a * stateTint.a * groupAlpha};
}

bool Graphic::HitTest(Vector2 screen, const Camera* camera) {
    return CanvasPoints::RectangleContainsScreenPoint(GetRectTransform(), screen, camera);
}

}  // namespace engine
