#include "src/battle/battlefield/SafeSpaceRepositioner.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Display.h"

namespace Code::Gameplay {

void SafeSpaceRepositioner::OnFirstFrame() {
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    const engine::CameraView view = camera->GetView();
    if (view.screenHeight <= 0.f) return;
    const engine::Rect safe = engine::Display::SafeArea();
    // The unsafe margin at the top in pixels; screen points run from the bottom.
    const float top = view.screenHeight - (safe.y + safe.height);
    const engine::Vector3 w = view.ScreenToWorldPoint({0.f, top, 0.f});
    engine::Transform& t = GetTransform();
    engine::Vector3 p = t.GetPosition();
    p.y += (top / view.screenHeight) * (w.y - view.position.y);
    t.SetPosition(p);
}

}  // namespace Code::Gameplay
