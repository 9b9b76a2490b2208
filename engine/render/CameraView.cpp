#include "engine/render/CameraView.h"

namespace engine {

Vector3 CameraView::WorldToScreenPoint(Vector3 world) const {
    float ppu = PixelsPerUnit();
    return {(world.x - position.x) * ppu + screenWidth * 0.5f, (world.y - position.y) * ppu + screenHeight * 0.5f,
            world.z - position.z};
}

Vector3 CameraView::ScreenToWorldPoint(Vector3 screen) const {
    float ppu = PixelsPerUnit();
    return {(screen.x - screenWidth * 0.5f) / ppu + position.x, (screen.y - screenHeight * 0.5f) / ppu + position.y,
            screen.z + position.z};
}

Vector3 CameraView::ScreenToViewportPoint(Vector3 screen) const {
    return {screen.x / screenWidth, screen.y / screenHeight, screen.z};
}

Vector3 CameraView::ViewportToScreenPoint(Vector3 viewport) const {
    return {viewport.x * screenWidth, viewport.y * screenHeight, viewport.z};
}

Vector3 CameraView::WorldToViewportPoint(Vector3 world) const { return ScreenToViewportPoint(WorldToScreenPoint(world)); }

Vector3 CameraView::ViewportToWorldPoint(Vector3 viewport) const {
    return ScreenToWorldPoint(ViewportToScreenPoint(viewport));
}

Rect CameraView::WorldBounds() const {
    float halfH = orthographicSize;
    float halfW = orthographicSize * Aspect();
    return {position.x - halfW, position.y - halfH, halfW * 2.f, halfH * 2.f};
}

}  // namespace engine
