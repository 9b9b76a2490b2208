/*
 * Walks a tree of rectangles from the top down, sizing, placing and notifying elements, and works
 * out what an element offers to its layout group. A parent is finished before its children, since
 * their rectangles derive from its own. Component lookups are remembered on the rectangle, and the
 * walk's levels share one buffer of child handles.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

namespace {

// What layout asks of an element's object, looked up again only when its components changed.
const RectTransform::LayoutParts& PartsOf(RectTransform& rect) {
    RectTransform::LayoutParts& parts = rect.layoutParts;
    const SceneObject& o = rect.GetObject();
    if (parts.revision != o.ComponentsRevision()) {
        parts.fitter = o.GetComponent<ContentSizeFitter>();
        parts.group = o.GetComponent<LayoutGroup>();
        parts.element = o.GetComponent<LayoutElement>();
        parts.scroll = o.GetComponent<ScrollRect>();
        // AppendComponents adds to the list, so the old pointers must go first.
        parts.graphics.clear();
        o.AppendComponents<Graphic>(parts.graphics);
        parts.revision = o.ComponentsRevision();
    }
    return parts;
}

// The children of the trees being laid out, shared by every level of the walk: each level
// reads its own stretch by index, so the deeper levels may grow the buffer under it.
std::vector<Ref<Transform>>& ChildBuffer() {
    static std::vector<Ref<Transform>> buffer;
    return buffer;
}

}  // namespace

LayoutSizes LayoutRebuilder::SizesOf(RectTransform& rect) {
    const RectTransform::LayoutParts& parts = PartsOf(rect);
    LayoutSizes s;
    // An enabled group speaks for its children and the element's own graphics are then ignored;
    // otherwise the largest preferred size among the enabled graphics counts.
    if (LayoutGroup* g = parts.group; g && g->IsEnabled()) {
        s.min = g->MinSize();
        s.preferred = g->PreferredSize();
    } else {
        for (Graphic* gr : parts.graphics) {
            if (!gr->IsEnabled()) continue;
            Vector2 p = gr->PreferredSize();
            s.preferred = {std::max(s.preferred.x, p.x), std::max(s.preferred.y, p.y)};
        }
    }
    // Values of zero or more override what was found above, one by one; negative ones leave it
    // alone.
    if (LayoutElement* e = parts.element; e && e->IsEnabled()) {
        if (e->minWidth >= 0.f) s.min.x = e->minWidth;
        if (e->minHeight >= 0.f) s.min.y = e->minHeight;
        if (e->preferredWidth >= 0.f) s.preferred.x = e->preferredWidth;
        if (e->preferredHeight >= 0.f) s.preferred.y = e->preferredHeight;
        if (e->flexibleWidth >= 0.f) s.flexible.x = e->flexibleWidth;
        if (e->flexibleHeight >= 0.f) s.flexible.y = e->flexibleHeight;
    }
    // Preferred never falls below minimum: a minimum of 80 with a preferred size of 50 offers 80.
    s.preferred = {std::max(s.preferred.x, s.min.x), std::max(s.preferred.y, s.min.y)};
    return s;
}

void LayoutRebuilder::RebuildTree(RectTransform& rect) {
    SceneObject& o = rect.GetObject();
    if (!o.IsActiveSelf() || o.IsDestroying()) return;
    // The order matters: the fitter settles the size, the position is derived from it, and the
    // group then arranges children inside the final rectangle. PartsOf is asked anew at each step
    // because the step before may have changed the components.
    if (ContentSizeFitter* f = PartsOf(rect).fitter; f && f->IsEnabled()) f->Fit();
    rect.SyncTransform();
    if (LayoutGroup* g = PartsOf(rect).group; g && g->IsEnabled()) g->Arrange();

    Vector2 size = rect.GetSize();
    if (size != rect.lastLayoutSize) {
        // A negative remembered width marks a first layout, which records the size without telling
        // the listeners.
        bool first = rect.lastLayoutSize.x < 0.f;
        rect.lastLayoutSize = size;
        if (!first) {
            // Handles: a listener may change the tree.
            std::vector<Ref<Component>> listeners;
            for (UiElement* e : o.GetComponents<UiElement>()) listeners.emplace_back(e);
            for (const auto& l : listeners)
                if (auto* e = dynamic_cast<UiElement*>(l.Get())) e->OnRectSizeChanged();
        }
    }

    // Handles: laying a child out may change the tree.
    std::vector<Ref<Transform>>& children = ChildBuffer();
    const size_t first = children.size();
    for (Transform* t : o.GetTransform().GetChildren()) children.emplace_back(t);
    const size_t end = children.size();
    // Cuts this level's stretch off the shared buffer on leaving, so the caller finds the buffer
    // as long as it was.
    struct Trim {
        std::vector<Ref<Transform>>& buffer;
        size_t size;
        ~Trim() { buffer.resize(size); }
    } trim{children, first};
    for (size_t i = first; i < end; ++i) {
        // The handle is read by index because deeper levels may reallocate the buffer, and it is
        // null if the child has been destroyed meanwhile.
        Transform* t = children[i].Get();
        if (!t) continue;
        if (RectTransform* r = RectTransform::Of(t->GetObject())) RebuildTree(*r);
    }
    // Runs last, when the content below has its new size and place.
    if (ScrollRect* s = PartsOf(rect).scroll; s && s->IsEnabled()) s->OnLayout();
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rect) { RebuildTree(rect); }

}  // namespace engine
