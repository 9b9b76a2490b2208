/*
 * Supplies what concrete layout groups share: picking the children that take part, and writing a
 * position and size into a child along one axis. A group calls PlaceChild once per axis.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine {

std::vector<RectTransform*> LayoutGroup::LayoutChildren() {
    std::vector<RectTransform*> out;
    for (Transform* t : GetTransform().GetChildren()) {
        SceneObject& o = t->GetObject();
        if (!o.IsActiveSelf() || o.IsDestroying()) continue;
        RectTransform* r = o.GetComponent<RectTransform>();
        if (!r) continue;
        if (LayoutElement* e = o.GetComponent<LayoutElement>(); e && e->IsEnabled() && e->ignoreLayout) continue;
        out.push_back(r);
    }
    return out;
}

// Pins the child to the parent's left or upper edge, keeping its other axis. At position 10 with
// size 100 and pivot 0.5, x becomes 60; downwards, y becomes -60 because anchored y points up.
void LayoutGroup::PlaceChild(RectTransform& child, int axis, float position, float size) {
    Vector2 min = child.GetAnchorMin(), max = child.GetAnchorMax(), delta = child.GetSizeDelta();
    Vector2 anchored = child.GetAnchoredPosition();
    Vector2 pivot = child.GetPivot();
    if (axis == 0) {
        min.x = max.x = 0.f;
        delta.x = size;
        anchored.x = position + size * pivot.x;
    } else {
        min.y = max.y = 1.f;
        delta.y = size;
        anchored.y = -position - size * (1.f - pivot.y);
    }
    child.SetAnchors(min, max);
    child.SetSizeDelta(delta);
    child.SetAnchoredPosition(anchored);
}

}  // namespace engine
