/*
 * Measures the screen's aspect, maps it to a match value between 0 and 1 and hands that to the
 * canvas scaler. A screen without height leaves the scaler and currentScale as they were.
 */
#include "src/widgets/layout/UIDynamicScaler.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Display.h"

namespace Code::UI {

float UIDynamicScaler::MatchFor(float aspect) const {
    const float min = MinAspect.Value();
    const float max = MaxAspect.Value();
    if (aspect <= min) return 0.f;
    if (aspect >= max) return 1.f;
    if (min == max) return 0.f;
    // With the default limits a 9:16 screen gives (0.5625 - 0.409) / (0.75 - 0.409), about 0.45.
    return std::clamp((aspect - min) / (max - min), 0.f, 1.f);
}

void UIDynamicScaler::UpdateUIScaling() {
    const engine::Vector2 screen = engine::Display::Size();
    if (screen.y <= 0.f) return;
    const float aspect = screen.x / screen.y;
    currentScale = MatchFor(aspect);
    engine::Log::Info("Screen Aspect: {:.3f} | Scale: {:.3f} | Midpoint: {:.3f}", aspect, currentScale, MidPoint.Value());
    if (engine::CanvasScaler* canvasScaler = scaler.Get()) canvasScaler->matchWidthOrHeight = currentScale;
}

}  // namespace Code::UI
