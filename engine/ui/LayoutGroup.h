#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/UiElement.h"

namespace engine {

class RectTransform;

// Inner margins of a layout group, in units.
struct Padding {
    float left = 0.f;
    float right = 0.f;
    float top = 0.f;
    float bottom = 0.f;
};

// Base of the components that place and size the children of their element. The layout pass
// runs them every frame before drawing; LayoutRebuilder runs them at once.
class LayoutGroup : public UiElement {
public:
    Padding padding;
    Alignment childAlignment = Alignment::UpperLeft;

    // Places the children inside the element's current rectangle.
    virtual void Arrange() = 0;
    // The size the group would like for its children.
    virtual Vector2 PreferredSize() = 0;
    virtual Vector2 MinSize() { return {padding.left + padding.right, padding.top + padding.bottom}; }

    // Active children that take part in layout, in sibling order.
    std::vector<RectTransform*> LayoutChildren();

protected:
    // Sets a child's rectangle from the group's upper-left corner: x right, y down.
    static void PlaceChild(RectTransform& child, int axis, float position, float size);
};

}  // namespace engine
