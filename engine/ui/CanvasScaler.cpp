/*
 * Blends the width and height ratios as logarithms, and falls back to the fixed factor when a size
 * is not positive.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>

namespace engine {

float CanvasScaler::ScaleFactorFor(Vector2 screen) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize || referenceResolution.x <= 0.f || referenceResolution.y <= 0.f ||
        screen.x <= 0.f || screen.y <= 0.f)
        return scaleFactor > 0.f ? scaleFactor : 1.f;
    float match = Mathf::Clamp01(matchWidthOrHeight);
    float logWidth = std::log2(screen.x / referenceResolution.x);
    float logHeight = std::log2(screen.y / referenceResolution.y);
    // Ratios of 2 and 0.5 at match 0.5 cancel out to 1.
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

}  // namespace engine
