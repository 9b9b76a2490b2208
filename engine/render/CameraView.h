#pragma once

#include "engine/core/Math.h"

namespace engine {

// An orthographic view of the world onto the logical screen. World y points up; screen
// points are logical pixels of the frame with (0, 0) at the lower-left and y up, as pointer
// input reports them; viewport points run from (0, 0) at the lower-left to (1, 1) at the
// upper-right. The z of a screen point is its distance in front of the camera.
struct CameraView {
    // Half the view height in world units.
    float orthographicSize = 5.f;
    Vector3 position;
    float screenWidth = 540.f;
    float screenHeight = 960.f;
    // The viewport point at which the camera's position appears; zooming scales the view
    // around it.
    Vector2 lensCenter = {0.5f, 0.5f};

    // Screen pixels per world unit.
    float PixelsPerUnit() const { return screenHeight / (2.f * orthographicSize); }
    float Aspect() const { return screenWidth / screenHeight; }

    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    // The world rectangle the camera shows.
    Rect WorldBounds() const;
};

}  // namespace engine
