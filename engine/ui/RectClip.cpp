/*
 * Finds the clipping element's rectangle on screen for a given camera; an object without a
 * RectTransform yields an empty rectangle.
 */
#include "engine/ui/RectClip.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasPoints.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Rect RectClip::ScreenRect(const Camera* camera) const {
    RectTransform* rect = GetObject().GetComponent<RectTransform>();
    if (!rect) return {};
    return CanvasPoints::ScreenRectOf(*rect, camera);
}

}  // namespace engine
