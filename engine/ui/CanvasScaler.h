#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// How a root canvas grows with the screen: a fixed factor, or the factor that maps a reference
// resolution onto the screen, blended between matching its width (0) and its height (1) on a
// logarithmic scale.
class CanvasScaler : public Component {
public:
    enum class ScaleMode : int32_t { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution{540.f, 960.f};
    float matchWidthOrHeight = 0.f;
    // The factor of ConstantPixelSize.
    float scaleFactor = 1.f;

    float ScaleFactorFor(Vector2 screenSize) const;
};

}  // namespace engine
