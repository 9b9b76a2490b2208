/*
 * Derives a rectangle's size and position from its parent's rectangle, its anchors, pivot and size
 * delta, and writes the position into the object's Transform. Setters store a value and then sync
 * this one transform; children depending on it are synced when the layout pass reaches them. Sizes
 * are computed on demand and cached against a counter shared by all rectangles, so changes to the
 * size inputs must go through Change.
 */
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

#include "engine/core/SceneObject.h"

namespace engine {

RectTransform& RectOf(SceneObject& object) {
    if (RectTransform* r = object.GetComponent<RectTransform>()) return *r;
    return *object.AddComponent<RectTransform>();
}

namespace {

// Counts the changes of any rectangle's anchors, pivot or size and the rectangles made and
// destroyed: a size remembered at one count holds as long as the count and the parent stay.
uint64_t rectangleChanges = 1;

// Equal values leave the counter alone, so setting the same layout every frame keeps the cached
// sizes valid.
void Change(Vector2& field, Vector2 value) {
    if (field != value) {
        field = value;
        ++rectangleChanges;
    }
}

}  // namespace

// Creation and destruction count too: a parent may gain or lose its rectangle, and a new one could
// reuse the address a cached size remembers as its parent.
RectTransform::RectTransform() { ++rectangleChanges; }
RectTransform::~RectTransform() { ++rectangleChanges; }

void RectTransform::SetAnchorMin(Vector2 v) { Change(anchorMin_, v); SyncTransform(); }
void RectTransform::SetAnchorMax(Vector2 v) { Change(anchorMax_, v); SyncTransform(); }
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    Change(anchorMin_, min);
    Change(anchorMax_, max);
    SyncTransform();
}
void RectTransform::SetPivot(Vector2 v) { Change(pivot_, v); SyncTransform(); }
void RectTransform::SetSizeDelta(Vector2 v) { Change(sizeDelta_, v); SyncTransform(); }
// The position does not affect any size, so the counter is not raised.
void RectTransform::SetAnchoredPosition(Vector2 v) { anchoredPosition_ = v; SyncTransform(); }

// Solves the size formula for the delta: with a parent 400 wide, anchors at 0.25 and 0.75 and a
// wanted width of 300, the delta is 300 - 200 = 100.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Vector2 parentSize{GetParentRect().width, GetParentRect().height};
    Vector2 delta = sizeDelta_;
    if (axis == Axis::Horizontal) delta.x = size - parentSize.x * (anchorMax_.x - anchorMin_.x);
    else delta.y = size - parentSize.y * (anchorMax_.y - anchorMin_.y);
    Change(sizeDelta_, delta);
    SyncTransform();
}

void RectTransform::SetSize(Vector2 size) {
    SetSizeWithCurrentAnchors(Axis::Horizontal, size.x);
    SetSizeWithCurrentAnchors(Axis::Vertical, size.y);
}

void RectTransform::Stretch(Vector2 insetMin, Vector2 insetMax) {
    Change(anchorMin_, {0.f, 0.f});
    Change(anchorMax_, {1.f, 1.f});
    // Insets of 10 left and 30 right make the width 40 less than the parent's; with a centred
    // pivot the x position becomes 5 - 15 = -10.
    Change(sizeDelta_, {-(insetMin.x + insetMax.x), -(insetMin.y + insetMax.y)});
    // The pivot sits between the insets in proportion to its share of the size.
    anchoredPosition_ = {insetMin.x * (1.f - pivot_.x) - insetMax.x * pivot_.x,
                         insetMin.y * (1.f - pivot_.y) - insetMax.y * pivot_.y};
    SyncTransform();
}

RectTransform* RectTransform::Of(const SceneObject& object) {
    SceneObject::RememberedLookup& lookup = object.RectLookup();
    // The lookup is repeated only after the object's components have changed; a null result is
    // remembered as well.
    if (lookup.revision != object.ComponentsRevision()) {
        lookup.found = object.GetComponent<RectTransform>();
        lookup.revision = object.ComponentsRevision();
    }
    return static_cast<RectTransform*>(lookup.found);
}

RectTransform* RectTransform::GetParentRectTransform() const {
    Transform* parent = GetTransform().GetParent();
    return parent ? Of(parent->GetObject()) : nullptr;
}

Rect RectTransform::GetParentRect() const {
    RectTransform* parent = GetParentRectTransform();
    return parent ? parent->GetRect() : Rect{};
}

Vector2 RectTransform::GetSize() const {
    const RectTransform* parent = GetParentRectTransform();
    // The parent is compared separately because moving to another parent does not raise the
    // counter.
    if (sizeCount_ == rectangleChanges && sizeParent_ == parent) return size_;
    // Without a parent rectangle the anchors contribute nothing and the size is just the delta. A
    // parent 800 wide with anchors 0 and 1 and a delta of -20 gives 780.
    Vector2 p = parent ? parent->GetSize() : Vector2{};
    size_ = {p.x * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x, p.y * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
    sizeCount_ = rectangleChanges;
    sizeParent_ = parent;
    return size_;
}

Rect RectTransform::GetRect() const {
    Vector2 size = GetSize();
    // Local coordinates have their origin at the pivot: a size of 100 by 40 with pivot (0.5, 0)
    // starts at (-50, 0).
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

void RectTransform::SyncTransform() {
    // A rectangle without a parent rectangle (a root canvas) is placed by its owner.
    if (!GetParentRectTransform()) return;
    Rect p = GetParentRect();
    Vector2 minPos{p.x + anchorMin_.x * p.width, p.y + anchorMin_.y * p.height};
    Vector2 maxPos{p.x + anchorMax_.x * p.width, p.y + anchorMax_.y * p.height};
    // The point between the anchors that the pivot's share selects; the anchored position is an
    // offset from it.
    Vector2 reference{minPos.x + (maxPos.x - minPos.x) * pivot_.x, minPos.y + (maxPos.y - minPos.y) * pivot_.y};
    Transform& t = GetTransform();
    Vector3 local = t.GetLocalPosition();
    // Depth is left as it was, since the layout concerns x and y alone.
    t.SetLocalPosition({reference.x + anchoredPosition_.x, reference.y + anchoredPosition_.y, local.z});
}

// Order: lower left, upper left, upper right, lower right, in the rectangle's own axes.
void RectTransform::GetWorldCorners(Vector3 out[4]) const {
    Rect r = GetRect();
    const Transform& t = GetTransform();
    out[0] = t.TransformPoint({r.x, r.y, 0.f});
    out[1] = t.TransformPoint({r.x, r.y + r.height, 0.f});
    out[2] = t.TransformPoint({r.x + r.width, r.y + r.height, 0.f});
    out[3] = t.TransformPoint({r.x + r.width, r.y, 0.f});
}

Vector3 RectTransform::GetWorldCenter() const {
    Rect r = GetRect();
    return GetTransform().TransformPoint({r.x + r.width * 0.5f, r.y + r.height * 0.5f, 0.f});
}

}  // namespace engine
