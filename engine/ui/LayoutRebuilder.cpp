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

LayoutSizes LayoutRebuilder::SizesOf(RectTransform& rect) {
    SceneObject& o = rect.GetObject();
    LayoutSizes s;
    if (LayoutGroup* g = o.GetComponent<LayoutGroup>(); g && g->IsEnabled()) {
        s.min = g->MinSize();
        s.preferred = g->PreferredSize();
    } else {
        for (Graphic* gr : o.GetComponents<Graphic>()) {
            if (!gr->IsEnabled()) continue;
            Vector2 p = gr->PreferredSize();
            s.preferred = {std::max(s.preferred.x, p.x), std::max(s.preferred.y, p.y)};
        }
    }
    if (LayoutElement* e = o.GetComponent<LayoutElement>(); e && e->IsEnabled()) {
        if (e->minWidth >= 0.f) s.min.x = e->minWidth;
        if (e->minHeight >= 0.f) s.min.y = e->minHeight;
        if (e->preferredWidth >= 0.f) s.preferred.x = e->preferredWidth;
        if (e->preferredHeight >= 0.f) s.preferred.y = e->preferredHeight;
        if (e->flexibleWidth >= 0.f) s.flexible.x = e->flexibleWidth;
        if (e->flexibleHeight >= 0.f) s.flexible.y = e->flexibleHeight;
    }
    s.preferred = {std::max(s.preferred.x, s.min.x), std::max(s.preferred.y, s.min.y)};
    return s;
}

void LayoutRebuilder::RebuildTree(RectTransform& rect) {
    SceneObject& o = rect.GetObject();
    if (!o.IsActiveSelf() || o.IsDestroying()) return;
    if (ContentSizeFitter* f = o.GetComponent<ContentSizeFitter>(); f && f->IsEnabled()) f->Fit();
    rect.SyncTransform();
    if (LayoutGroup* g = o.GetComponent<LayoutGroup>(); g && g->IsEnabled()) g->Arrange();

    Vector2 size = rect.GetSize();
    if (size != rect.lastLayoutSize) {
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

    std::vector<Ref<Transform>> children;
    for (Transform* t : o.GetTransform().GetChildren()) children.emplace_back(t);
    for (const auto& c : children) {
        Transform* t = c.Get();
        if (!t) continue;
        if (RectTransform* r = t->GetObject().GetComponent<RectTransform>()) RebuildTree(*r);
    }
    if (ScrollRect* s = o.GetComponent<ScrollRect>(); s && s->IsEnabled()) s->OnLayout();
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rect) { RebuildTree(rect); }

}  // namespace engine
