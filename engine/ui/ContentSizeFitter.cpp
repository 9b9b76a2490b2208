/*
 * Resizes an element to the minimum or preferred size that LayoutRebuilder reports for it, each
 * axis by its own mode.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void ContentSizeFitter::Fit() {
    RectTransform& rect = RectOf(GetObject());
    if (horizontalFit == FitMode::Unconstrained && verticalFit == FitMode::Unconstrained) return;
    // With a minimum of 50 by 20 and a preferred size of 120 by 30, MinSize across and
    // PreferredSize down give 50 by 30.
    LayoutSizes s = LayoutRebuilder::SizesOf(rect);
    if (horizontalFit != FitMode::Unconstrained)
        rect.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal,
                                       horizontalFit == FitMode::MinSize ? s.min.x : s.preferred.x);
    if (verticalFit != FitMode::Unconstrained)
        rect.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical,
                                       verticalFit == FitMode::MinSize ? s.min.y : s.preferred.y);
}

}  // namespace engine
