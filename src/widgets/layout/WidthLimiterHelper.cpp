/*
 * Writes one limited width into the layout element of each child that has a rectangle, once on
 * creation and again whenever the object's own rectangle changes size.
 */
#include "src/widgets/layout/WidthLimiterHelper.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace Code::UI {

void WidthLimiterHelper::OnCreated() {
    if (!containerRectTransform.Get()) containerRectTransform = engine::Ref<engine::RectTransform>(&GetRectTransform());
    UpdateChildWidths();
}

float WidthLimiterHelper::LimitedWidth(float containerWidth) const {
    const float target = containerWidth - horizontalPadding;
    // With the default limits, 200 gives 300, 450 stays 450 and 900 gives 600.
    if (target < minimumWidth) return minimumWidth;
    if (target > maximumWidth) return maximumWidth;
    return target;
}

void WidthLimiterHelper::UpdateChildWidths() {
    engine::RectTransform* container = containerRectTransform.Get();
    if (!container) return;
    const float width = LimitedWidth(container->GetRect().width);
    for (engine::Transform* child : GetTransform().GetChildren()) {
        engine::SceneObject& object = child->GetObject();
        if (!object.GetComponent<engine::RectTransform>()) continue;
        auto* element = object.GetComponent<engine::LayoutElement>();
        // A child without a layout element gets one here, and later passes find and reuse it.
        if (!element) element = object.AddComponent<engine::LayoutElement>();
        element->preferredWidth = width;
    }
}

}  // namespace Code::UI
