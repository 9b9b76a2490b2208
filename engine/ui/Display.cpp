/*
 * Reports the screen size and safe area of the current engine, with a fixed size when there is
 * none.
 */
#include "engine/ui/Display.h"

#include "engine/render/Graphics.h"
#include "engine/ui/CanvasSystem.h"

namespace engine {

Vector2 Display::Size() {
    if (!Engine::Current()) return {540.f, 960.f};
    return Graphics::Get().ScreenSize();
}

// An area that was set is returned unchanged, not cut to the screen.
Rect Display::SafeArea() {
    Vector2 size = Size();
    if (Engine::Current())
        if (const auto& area = CanvasSystem::Get().safeArea) return *area;
    return {0.f, 0.f, size.x, size.y};
}

void Display::SetSafeArea(std::optional<Rect> area) { CanvasSystem::Get().safeArea = area; }

}  // namespace engine
