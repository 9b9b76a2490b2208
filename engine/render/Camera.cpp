/*
 * Registers the component with Graphics while it is enabled and builds a fresh CameraView from its
 * fields on request.
 */
#include "engine/render/Camera.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Graphics.h"

namespace engine {

Camera* Camera::Main() { return Engine::Current() ? Graphics::Get().MainCamera() : nullptr; }

CameraView Camera::GetView() const {
    CameraView view;
    // The floor keeps PixelsPerUnit, which divides by this size, finite: a size of 0 becomes
    // 0.0001.
    view.orthographicSize = orthographicSize > 1e-4f ? orthographicSize : 1e-4f;
    view.position = GetTransform().GetPosition();
    view.lensCenter = lensCenter;
    if (Engine::Current()) {
        Vector2 size = Graphics::Get().ScreenSize();
        view.screenWidth = size.x;
        view.screenHeight = size.y;
    }
    return view;
}

void Camera::OnEnabled() { Graphics::Get().AddCamera(*this); }

void Camera::OnDisabled() {
    if (Engine::Current()) Graphics::Get().RemoveCamera(*this);
}

}  // namespace engine
