#pragma once

#include "engine/core/Component.h"
#include "engine/motion/HasAlpha.h"

namespace engine {

// Settings for a whole subtree of the interface: an opacity multiplied into everything below,
// whether the controls below can be used, and whether presses may land on it at all (when not,
// they fall through to what lies underneath).
class CanvasGroup : public Component, public HasAlpha {
public:
    float alpha = 1.f;
    bool interactable = true;
    bool blocksRaycasts = true;
    // Takes no part of the groups above it.
    bool ignoreParentGroups = false;

    float GetAlpha() const override { return alpha; }
    void SetAlpha(float a) override { alpha = a; }
};

}  // namespace engine
