/*
 * Turns the display's safe area into anchors, as fractions of the screen, and stretches the panel
 * between them. OnCreated picks the panel before applying, because ApplySafeArea does nothing
 * without one.
 */
#include "src/widgets/layout/SafeAreaUI.h"

#include "engine/core/Log.h"
#include "engine/ui/Display.h"
#include "engine/ui/RectTransform.h"

namespace Code::UI {

void SafeAreaUI::OnCreated() {
    if (!panel.Get()) panel = engine::Ref<engine::RectTransform>(&GetRectTransform());
    ApplySafeArea();
}

void SafeAreaUI::ApplySafeArea() {
    engine::RectTransform* rect = panel.Get();
    if (!rect) return;
    const engine::Rect safe = engine::Display::SafeArea();
    const engine::Vector2 screen = engine::Display::Size();
    if (screen.x <= 0.f || screen.y <= 0.f) return;
    // On a screen 2000 high, a safe area from 100 with height 1800 gives anchors 0.05 and 0.95.
    const engine::Vector2 anchorMin{safe.x / screen.x, safe.y / screen.y};
    const engine::Vector2 anchorMax{(safe.x + safe.width) / screen.x, (safe.y + safe.height) / screen.y};
    engine::Log::Info("[SafeArea] anchorMin: ({:.2f}, {:.2f}), anchorMax: ({:.2f}, {:.2f})", anchorMin.x, anchorMin.y,
                      anchorMax.x, anchorMax.y);
    rect->SetAnchors(anchorMin, anchorMax);
    // Leftover size or offset would push the panel off its anchors.
    rect->SetSizeDelta({0.f, 0.f});
    rect->SetAnchoredPosition({0.f, 0.f});
}

}  // namespace Code::UI
