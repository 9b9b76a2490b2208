/*
 * Converts points between world, screen and viewport space, with the screen as the middle step
 * between the other two.
 */
#include "engine/render/CameraView.h"

namespace engine {

Vector3 CameraView::WorldToScreenPoint(Vector3 world) const {
    float ppu = PixelsPerUnit();
    // With the default 540 x 960 view and size 5, PixelsPerUnit is 96, so a point 1 unit right of
    // the camera lands at x = 96 + 270 = 366.
    return {(world.x - position.x) * ppu + screenWidth * lensCenter.x,
            (world.y - position.y) * ppu + screenHeight * lensCenter.y, world.z - position.z};
}

Vector3 CameraView::ScreenToWorldPoint(Vector3 screen) const {
    float ppu = PixelsPerUnit();
    return {(screen.x - screenWidth * lensCenter.x) / ppu + position.x,
            (screen.y - screenHeight * lensCenter.y) / ppu + position.y, screen.z + position.z};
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
    const float height = orthographicSize * 2.f;
    const float width = height * Aspect();
    // By default height is 10 and width 5.625, so the left edge lies 2.8125 units left of the
    // camera.
    return {position.x - width * lensCenter.x, position.y - height * lensCenter.y, width, height};
}

}  // namespace engine
