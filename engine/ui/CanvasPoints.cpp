/*
 * Converts points between the screen, the world and a rectangle's local space, holding no state of
 * its own. Screen to local goes through the world: ScreenToWorldPoint undoes the camera, then the
 * rectangle's transform is inverted. ScreenCorners and ScreenRectOf go the opposite way. Without a
 * camera the step between screen and world leaves x and y as they are.
 */
#include "engine/ui/CanvasPoints.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Vector2 CanvasPoints::WorldToScreenPoint(const Camera* camera, Vector3 world) {
    if (!camera) return world.XY();
    return camera->WorldToScreenPoint(world).XY();
}

Vector3 CanvasPoints::ScreenToWorldPoint(const Camera* camera, Vector2 screen) {
    if (!camera) return Vector3(screen);
    Vector3 w = camera->ScreenToWorldPoint(Vector3(screen));
    // Drops the depth the camera returns, so points land on the plane z = 0 as they do without a
    // camera.
    return {w.x, w.y, 0.f};
}

bool CanvasPoints::ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screen, const Camera* camera,
                                                      Vector3& world) {
    world = ScreenToWorldPoint(camera, screen);
    world.z = rect.GetTransform().GetPosition().z;
    return true;
}

bool CanvasPoints::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screen, const Camera* camera,
                                                      Vector2& local) {
    Vector3 scale = rect.GetTransform().GetLossyScale();
    // A rectangle scaled to almost nothing on one axis cannot be inverted. local is zeroed and
    // callers must heed the false: RectangleContainsScreenPoint reports a miss, though (0, 0)
    // might lie inside the rectangle.
    if (std::fabs(scale.x) < 1e-9f || std::fabs(scale.y) < 1e-9f) {
        local = {};
        return false;
    }
    Vector3 world = ScreenToWorldPoint(camera, screen);
    local = rect.GetTransform().InverseTransformPoint(world).XY();
    return true;
}

bool CanvasPoints::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screen, const Camera* camera) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screen, camera, local)) return false;
    return rect.GetRect().Contains(local);
}

// No camera is involved, so both rectangles must share one world space.
Vector2 CanvasPoints::LocalPointToOtherLocal(const RectTransform& from, Vector2 local, const RectTransform& to) {
    Vector3 world = from.GetTransform().TransformPoint(Vector3(local));
    return to.GetTransform().InverseTransformPoint(world).XY();
}

void CanvasPoints::ScreenCorners(const RectTransform& rect, const Camera* camera, Vector2 out[4]) {
    Vector3 world[4];
    rect.GetWorldCorners(world);
    for (int i = 0; i < 4; ++i) out[i] = WorldToScreenPoint(camera, world[i]);
}

// Takes the extremes of all four corners, since rotation can make any of them the outermost.
Rect CanvasPoints::ScreenRectOf(const RectTransform& rect, const Camera* camera) {
    Vector2 c[4];
    ScreenCorners(rect, camera, c);
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (int i = 1; i < 4; ++i) {
        x0 = std::min(x0, c[i].x);
        x1 = std::max(x1, c[i].x);
        y0 = std::min(y0, c[i].y);
        y1 = std::max(y1, c[i].y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine
