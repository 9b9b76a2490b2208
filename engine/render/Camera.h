#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/CameraView.h"

namespace engine {

// An orthographic camera at its object's world position. The enabled camera tagged
// "MainCamera" (or else the first enabled one) draws the world and clears the frame with its
// background colour. Screen points are logical pixels from the lower-left corner, y up.
class Camera : public Component {
public:
    static constexpr const char* kMainTag = "MainCamera";

    // Half the view height in world units.
    float orthographicSize = 5.f;
    Color backgroundColor{0.08f, 0.09f, 0.12f, 1.f};
    // The viewport point where the camera's position appears (the centre by default).
    Vector2 lensCenter = {0.5f, 0.5f};

    // The main camera of the current engine, or nullptr.
    static Camera* Main();

    CameraView GetView() const;
    Vector3 WorldToScreenPoint(Vector3 world) const { return GetView().WorldToScreenPoint(world); }
    Vector3 ScreenToWorldPoint(Vector3 screen) const { return GetView().ScreenToWorldPoint(screen); }
    Vector3 WorldToViewportPoint(Vector3 world) const { return GetView().WorldToViewportPoint(world); }
    Vector3 ViewportToWorldPoint(Vector3 viewport) const { return GetView().ViewportToWorldPoint(viewport); }
    Vector3 ScreenToViewportPoint(Vector3 screen) const { return GetView().ScreenToViewportPoint(screen); }
    Vector3 ViewportToScreenPoint(Vector3 viewport) const { return GetView().ViewportToScreenPoint(viewport); }

    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace engine
