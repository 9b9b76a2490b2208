#pragma once

#include "engine/core/Math.h"

namespace engine {

class Camera;
class RectTransform;

// Conversions between screen points (logical pixels, lower-left origin, y up), world points
// and points in an interface rectangle's local space. camera is the canvas's event camera:
// nullptr for a canvas drawn over everything, whose world space is the screen itself.
class CanvasPoints {
public:
    static Vector2 WorldToScreenPoint(const Camera* camera, Vector3 world);
    static Vector3 ScreenToWorldPoint(const Camera* camera, Vector2 screen);
    // The local point of the rectangle under a screen point; false when it cannot be had.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screen, const Camera* camera,
                                                   Vector2& local);
    // The world point on the rectangle's plane under a screen point.
    static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screen, const Camera* camera,
                                                   Vector3& world);
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screen, const Camera* camera);
    // A local point of one rectangle expressed in another's local space.
    static Vector2 LocalPointToOtherLocal(const RectTransform& from, Vector2 local, const RectTransform& to);
    // The screen corners of a rectangle: lower-left, upper-left, upper-right, lower-right.
    static void ScreenCorners(const RectTransform& rect, const Camera* camera, Vector2 out[4]);
    // The screen bounding box of a rectangle.
    static Rect ScreenRectOf(const RectTransform& rect, const Camera* camera);
};

}  // namespace engine
