#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/UiElement.h"

namespace engine {
class RectTransform;
}

namespace Code::UI {

// Gives every direct child the container's width less a margin as its preferred width, held
// between a minimum and a maximum, so rows stay readable on narrow and wide screens.
class WidthLimiterHelper : public engine::UiElement {
public:
    // The rectangle whose width is measured; its own when unset.
    engine::Ref<engine::RectTransform> containerRectTransform;
    float minimumWidth = 300.f;
    float maximumWidth = 600.f;
    float horizontalPadding = 0.f;

    // The width the children get for a container width (the minimum is tested first).
    float LimitedWidth(float containerWidth) const;
    void UpdateChildWidths();

    void OnCreated() override;
    void OnRectSizeChanged() override { UpdateChildWidths(); }
};

}  // namespace Code::UI
